#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>

#include "core/math/random.h"

// The two ways in which the tables draw one of several things, never with the battle's generator.
namespace velmor {

// Each item equally likely, by one draw from the shared generator per item, of which the smallest wins. Null when there
// is nothing to pick from.
template <class T>
const T* PickUniform(std::span<const T> items) {
  if (items.empty()) return nullptr;
  return &items[RandomUtility::GetIndexOfSmallestDraw(G::Random(), static_cast<int>(items.size()))];
}

// One draw from `random` below the sum of the weights, walked off the items in their order. Null when nothing has any
// weight. Weights whose sum, or a sum on the way to it, leaves the range of int, or that add up to less than zero, are
// bad data.
template <class T, class WeightOf>
const T* PickWeighted(Random& random, std::span<const T> items, WeightOf weightOf) {
  int64_t total = 0;
  for (const T& item : items) {
    total += std::invoke(weightOf, item);
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) {
      throw std::out_of_range("The weights have no valid sum");
    }
  }
  if (total < 0) throw std::out_of_range("The weights have no valid sum");

  int64_t roll = random.NextInt(0, static_cast<int>(total));
  for (const T& item : items) {
    roll -= std::invoke(weightOf, item);
    if (roll < 0) return &item;
  }
  return nullptr;
}

}  // namespace velmor
