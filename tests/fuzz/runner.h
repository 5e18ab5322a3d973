// What every fuzz target shares. The first byte of an input chooses what is decoded. With its top bit set, the rest is
// not the input itself but edits to a valid one, so that the search starts deep inside each format rather than at its
// first check. A decoder may refuse its input with SerializationError and do nothing else: no other exception, no
// sanitizer finding, and no allocation beyond the run's -malloc_limit_mb.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/io/bytes.h"
#include "core/logging/console.h"
#include "core/records/value_type.h"

namespace velmor::fuzz {

// Each edit is a place and a byte that overwrites the seed there, or with 0xFF cuts it short there. The place takes one
// byte for a seed of up to 256 bytes and two for a longer one, so that edits reach the whole of a recorded battle.
inline Bytes Edited(const Bytes& seed, ByteView edits) {
  constexpr size_t kShortSeed = 256;
  const size_t placeSize = seed.size() > kShortSeed ? 2 : 1;
  Bytes data = seed;
  for (size_t i = 0; i + placeSize < edits.size() && !data.empty(); i += placeSize + 1) {
    const size_t place = placeSize == 1 ? edits[i] : size_t{edits[i]} << 8 | edits[i + 1];
    const size_t at = place % data.size();
    const uint8_t value = edits[i + placeSize];
    if (value == 0xFF) {
      data.resize(at);
    } else {
      data[at] = value;
    }
  }
  return data;
}

// `seedFor(choice)` gives the valid input to edit, and `decode(choice, input)` reads it.
template <class SeedFor, class Decode>
int Run(const uint8_t* data, size_t size, SeedFor seedFor, Decode decode) {
  // Refusals are logged, and printing millions of them would be most of the work.
  static const bool isQuiet = (Console::SetEcho(false), true);
  static_cast<void>(isQuiet);
  if (size == 0) return 0;
  const uint8_t choice = data[0] & 0x7F;
  const ByteView rest(data + 1, size - 1);
  const Bytes input = data[0] & 0x80 ? Edited(seedFor(choice), rest) : Bytes(rest.begin(), rest.end());
  try {
    decode(choice, input);
  } catch (const SerializationError&) {
    // Refusing is what a decoder should do with bad data.
  }
  return 0;
}

}  // namespace velmor::fuzz
