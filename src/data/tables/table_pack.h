#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The packed table file, which can be split into records without parsing them. Numbers are 32 bits, little-endian:
//
//   "TBP1", record count, index size, the index (a key and a record size each), the records as BSON, back to back.
//
// A text key is its size in groups of seven bits, lowest first, followed by its UTF-8.
namespace velmor {

template <class K>
struct PackEntry {
  K Key;
  std::span<const uint8_t> Record;
};

// Throws SerializationError unless the whole index and every record lie within `pack`.
template <class K>
std::vector<PackEntry<K>> ReadPackIndex(std::span<const uint8_t> pack);

}  // namespace velmor
