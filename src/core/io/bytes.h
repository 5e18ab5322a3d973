#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/records/value_type.h"

// Binary data and its text forms. `Bytes` owns, `ByteView` borrows. Decoders here and in the rest of this folder report
// bad input as `SerializationError`, saying what is wrong and where.
namespace velmor {

using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
// Skips white space.
Bytes FromBase64(std::string_view text);

}  // namespace velmor
