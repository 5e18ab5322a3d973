#pragma once

#include <array>
#include <cstdint>

namespace velmor {

// Knuth's subtractive generator. Deals, random targets and critical hits draw from it on both clients and again in
// replays, so its sequence for a seed can never change.
class BattleRandom {
 public:
  explicit BattleRandom(int seed);

  // In [0, 1).
  double NextSample();
  // In [0, length). Throws for a negative length.
  int NextIndex(int length);

 private:
  static constexpr int kSize = 55;

  // Entry 0 is unused.
  std::array<int32_t, kSize + 1> _table{};
  int _first = 0;
  int _second = 31;
};

}  // namespace velmor
