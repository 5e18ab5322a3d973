/*
 * Hashes text and raw bytes with one loop, so both give the same number for ASCII.
 */
#include "core/text/djb2_hash.h"

#include "core/text/utf.h"

namespace velmor::Djb2Hash {
namespace {

uint32_t HashUnits(const auto& units) {
  if (units.empty()) return 0;
  uint32_t hash = 5381;
  // Unsigned arithmetic wraps, keeping the hash modulo 2^32.
  for (uint32_t unit : units) hash = hash * 33 + unit;
  return hash;
}

}  // namespace

uint32_t GetHash(std::string_view text) { return HashUnits(ToUtf16(text)); }

uint32_t GetHash(std::span<const uint8_t> data) { return HashUnits(data); }

}  // namespace velmor::Djb2Hash
