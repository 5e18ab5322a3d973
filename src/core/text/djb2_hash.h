#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The djb2 hash, which keys the string tables, gives messages their aliases and identifies downloaded data. The server
// computes the same numbers, so text is hashed as UTF-16 units. Empty input always gives 0.
namespace velmor::Djb2Hash {

uint32_t GetHash(std::string_view text);
uint32_t GetHash(std::span<const uint8_t> data);

// From 1 to the largest int, which keeps 0 free to mean "nothing".
constexpr int MakePositiveHash(uint32_t hash) {
  const auto positive = static_cast<int>(hash & INT32_MAX);
  return positive == 0 ? 1 : positive;
}

inline int GetPositiveHash(std::string_view text) { return text.empty() ? 0 : MakePositiveHash(GetHash(text)); }
inline int GetPositiveHash(std::span<const uint8_t> data) { return data.empty() ? 0 : MakePositiveHash(GetHash(data)); }

}  // namespace velmor::Djb2Hash
