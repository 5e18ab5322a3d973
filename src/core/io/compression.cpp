/*
 * Packs and unpacks zlib streams and computes checksums. Packing is one call into a buffer of
 * worst-case size; unpacking goes chunk by chunk, so that the limit is checked as the output
 * grows.
 */
#include "core/io/compression.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <new>

#include "core/guard.h"

namespace velmor {
namespace {

constexpr size_t kChunkSize = size_t{16} * 1024;

[[noreturn]] void FailInflate(const z_stream& stream, std::string_view problem) {
  throw SerializationError(fmt::format("Bad zlib stream at byte {}: {}.", stream.total_in, problem));
}

}  // namespace

Bytes Deflate(ByteView data) {
  uLongf size = compressBound(data.size());
  Bytes stream(size);
  if (compress(stream.data(), &size, data.data(), data.size()) != Z_OK) throw std::bad_alloc();
  stream.resize(size);
  return stream;
}

Bytes Inflate(ByteView stream, size_t maxSize) {
  z_stream state{.next_in = stream.data(), .avail_in = static_cast<uInt>(stream.size())};
  if (inflateInit(&state) != Z_OK) throw std::bad_alloc();
  // Stands directly after the successful init, so that every throw below still frees zlib's state.
  const ScopeExit release([&] { inflateEnd(&state); });

  Bytes data;
  std::array<uint8_t, kChunkSize> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    state.next_out = chunk.data();
    state.avail_out = chunk.size();
    status = inflate(&state, Z_NO_FLUSH);
    // Each round offers an empty chunk for output, so a lack of progress means that the input has
    // run out.
    if (status == Z_BUF_ERROR) FailInflate(state, "it is cut short");
    if (status != Z_OK && status != Z_STREAM_END) FailInflate(state, state.msg ? state.msg : zError(status));
    // Checked before the chunk is appended, so `data` never exceeds `maxSize`; a result of exactly
    // `maxSize` bytes passes.
    if (state.total_out > maxSize) FailInflate(state, fmt::format("it inflates to more than {} bytes", maxSize));
    data.insert(data.end(), chunk.data(), state.next_out);
  }
  return data;
}

uint32_t Crc32(ByteView data) { return static_cast<uint32_t>(crc32_z(0, data.data(), data.size())); }

}  // namespace velmor
