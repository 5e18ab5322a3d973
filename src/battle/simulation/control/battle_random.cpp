/*
 * Fills a table of 55 numbers from the seed and makes each draw by subtracting one entry from
 * another. The result is stored back, so every draw changes what later ones read. `NextIndex`
 * spends one `NextSample`, so two generators with one seed stay in step only while both are drawn
 * from equally often.
 */
#include "battle/simulation/control/battle_random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace velmor {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedBase = 161803398;

// Seeds above `kSeedBase` put negative values into the table, and the difference then has to wrap.
int32_t Subtract(int32_t a, int32_t b) {
  const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
  return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

BattleRandom::BattleRandom(int seed) {
  // The smallest int has no positive counterpart for `std::abs`, so it takes `kModulus` instead.
  // Seeds 5 and -5 give the same sequence.
  int32_t previous = kSeedBase - (seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed));
  int32_t current = 1;
  _table[kSize] = previous;
  for (int i = 1; i < kSize; ++i) {
    // 21 and 55 share no factor, so the slots 21, 42, 8 and so on reach each of 1 to 54 once.
    const int slot = 21 * i % kSize;
    _table[slot] = current;
    current = Subtract(previous, current);
    previous = _table[slot];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int k = 1; k <= kSize; ++k) _table[k] = Subtract(_table[k], _table[1 + (k + 30) % kSize]);
  }
}

double BattleRandom::NextSample() {
  _first = _first % kSize + 1;
  _second = _second % kSize + 1;
  _table[_first] = Subtract(_table[_first], _table[_second]);
  return _table[_first] * (1.0 / kModulus);
}

int BattleRandom::NextIndex(int length) {
  if (length < 0) throw std::out_of_range("A random index needs a length of 0 or more.");
  // Rounds down: a sample of 0.37 and a length of 10 give 3. A length of 0 gives 0 and still uses
  // up a draw.
  return static_cast<int>(NextSample() * length);
}

}  // namespace velmor
