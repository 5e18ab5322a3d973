#pragma once

#include <cstddef>

#include "core/io/bytes.h"

// zlib streams (header, deflate data, checksum), the wrapping of replays and of the data that the server pushes. A few
// kilobytes can inflate to gigabytes, so the reader always states how much it is willing to take.
namespace velmor {

// Far above any real replay or table patch.
inline constexpr size_t kMaxInflatedSize = size_t{64} * 1024 * 1024;

Bytes Deflate(ByteView data);

// Throws SerializationError for a stream that is damaged, cut short or larger than `maxSize`. Whatever follows the end
// of the stream is ignored.
Bytes Inflate(ByteView stream, size_t maxSize = kMaxInflatedSize);

// The CRC-32 of zip and PNG.
uint32_t Crc32(ByteView data);

}  // namespace velmor
