/*
 * Turns one 64-bit generator into integers, fractions and randomly rounded counts. Each draw
 * advances the generator's state, so the number and order of calls decide what later calls return.
 */
#include "core/math/random.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

#include "core/math/numeric.h"
#include "core/service.h"
#include "core/time/time_source.h"

namespace velmor {
namespace {

uint64_t SystemSeed() {
  std::random_device device;
  // The device yields 32 bits a call, so two calls fill the seed.
  return uint64_t{device()} << 32 | device();
}

}  // namespace

Random::Random() : Random(SystemSeed()) {}

uint64_t LocalMillisecondSeed() { return static_cast<uint64_t>(G::TimeSource().LocalNow().Millisecond()); }

// SplitMix64: one word of state, and unlike the standard distributions the same draws with every library.
uint64_t Random::NextBits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::NextInt(int min, int max) {
  if (min > max) throw std::invalid_argument(fmt::format("Cannot draw from {} up to {}.", min, max));
  // Returns without a draw, leaving the state as it was.
  if (min == max) return min;
  // Widened to 64 bits because the distance between two ints can exceed an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

// Keeps 53 bits, a double's precision, so the result stays below 1.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

float Random::NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

// Narrowing to float can round up to 1, which is how `max` can come out.
float Random::NextFloat(float min, float max) { return Lerp(min, max, static_cast<float>(NextDouble())); }

Random& G::Random() { return Installed<velmor::Random>::GetOrDefault(); }

int RandomUtility::GetRandomCount(float count) {
  const float whole = std::floor(count);
  const auto draw = static_cast<float>(GetRandomDouble());
  return ToInt(draw < count - whole ? whole + 1.0f : whole);
}

}  // namespace velmor
