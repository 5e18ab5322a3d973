#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "core/collections/algorithms.h"
#include "core/records/enum_table.h"
#include "core/service.h"

// Chance that is private to one client: rewards, bot profiles, effects. It has nothing to do with the battle's seeded
// random, on which both players agree. A test that installs its own generator (`Service<Random> random{7}`) gets the
// same draws every time.
namespace velmor {

class Random {
 public:
  // Seeded by the operating system.
  Random();
  explicit Random(uint64_t seed) : _state(seed) {}

  // From `min` up to but not including `max`; `min` when the two are equal. Throws std::invalid_argument for min > max.
  int NextInt(int min, int max);
  // From 0 up to but not including 1.
  double NextDouble();
  float NextFloat();
  // Either end may come out.
  float NextFloat(float min, float max);
  uint64_t NextBits();
  // Succeeds with the chance `ratio`: a ratio of 1 or more without a draw, otherwise when a double drawn is at most it.
  bool RollDice(float ratio) { return ratio >= 1.0f || NextDouble() <= static_cast<double>(ratio); }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
      std::ranges::swap(items[count - 1], items[NextInt(0, count)]);
    }
  }

 private:
  uint64_t _state;
};

// Seeds a generator by the millisecond (0 to 999) of the local clock.
uint64_t LocalMillisecondSeed();

// A generator that one kind of draw keeps to itself, so that no other draw moves it on: made at its first use in the
// process and seeded by the local clock's millisecond. `Kind` only tells one from another. A test seeds one by
// installing it: `Service<OwnRandom<QuestDraws>> quests{3}`.
template <class Kind>
class OwnRandom : public Random {
 public:
  OwnRandom() : Random(LocalMillisecondSeed()) {}
  explicit OwnRandom(uint64_t seed) : Random(seed) {}

  // The one installed, or else the one that the process keeps.
  static Random& Get() { return Installed<OwnRandom>::GetOrDefault(); }
};

namespace G {
velmor::Random& Random();
}  // namespace G

// Draws from the shared generator.
namespace RandomUtility {

inline int GetRandomInt(int min, int max) { return G::Random().NextInt(min, max); }
inline int GetRandomIndex(int length) { return GetRandomInt(0, length); }
// Both ends included; a range that ends at the largest int never gives it, as one past it has no int.
inline int GetRandomIntInclusive(int min, int max) {
  return GetRandomInt(min, max == std::numeric_limits<int>::max() ? max : max + 1);
}
inline double GetRandomDouble() { return G::Random().NextDouble(); }
inline float GetRandomFloat() { return G::Random().NextFloat(); }
inline float GetRandomFloat(float min, float max) { return G::Random().NextFloat(min, max); }

inline bool RollDice(float ratio) { return G::Random().RollDice(ratio); }

// Whether a table's inclusive range is meant to be drawn: (5, 5) is and (0, 0) is not. A range with neither end 0 is
// drawn even reversed, as on the server: (3, 2) draws 3, and (5, 2) fails in the draw.
constexpr bool IsValidMinMax(int min, int max) { return max > min || (min != 0 && max != 0); }

// Rounds up with the probability of the fraction: 2.3 gives 3 three times in ten, and otherwise 2.
int GetRandomCount(float count);

// Draws one double from `random` for each of `count` candidates, in their order, and gives the index of the smallest
// draw (the earlier one on equal draws): a uniform pick that spends a draw per candidate. 0 when there is none.
inline int GetIndexOfSmallestDraw(Random& random, int count) {
  int picked = 0;
  double smallest = 1.0;
  for (int index = 0; index < count; ++index) {
    const double draw = random.NextDouble();
    if (draw < smallest) {
      smallest = draw;
      picked = index;
    }
  }
  return picked;
}

// A copy of the items in random order.
template <std::ranges::input_range Range>
auto Shuffle(Range&& source) {
  auto items = ToVector(std::forward<Range>(source));
  G::Random().Shuffle(items);
  return items;
}

// Up to `count` different members, in random order.
template <TabledEnum E>
std::vector<E> GetRandomEnumValues(int count, const std::vector<E>& excepts = {}) {
  std::vector<E> values = EnumValues<E>();
  std::erase_if(values, [&](E value) { return ContainsItem(excepts, value); });
  G::Random().Shuffle(values);
  values.resize(std::min<size_t>(std::max(count, 0), values.size()));
  return values;
}

template <TabledEnum E>
std::optional<E> GetRandomEnumValue() {
  const std::vector<E> values = GetRandomEnumValues<E>(1);
  return values.empty() ? std::nullopt : std::optional(values.front());
}

}  // namespace RandomUtility
}  // namespace velmor
