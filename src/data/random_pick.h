#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>

#include "core/math/random.h"

// The two ways in which the tables draw one of several things. Both use the shared generator, never the battle's.
namespace velmor {

// Null when there is nothing to pick from.
template <class T>
const T* PickUniform(std::span<const T> items) {
  return items.empty() ? nullptr : &items[RandomUtility::GetRandomIndex(static_cast<int>(items.size()))];
}

// Null when nothing has any weight. Weights that add up to less than zero, or past the range of int, are bad data.
template <class T, class WeightOf>
const T* PickWeighted(std::span<const T> items, WeightOf weightOf) {
  int64_t total = 0;
  for (const T& item : items) total += std::invoke(weightOf, item);
  if (total < 0 || total > std::numeric_limits<int>::max()) throw std::out_of_range("The weights have no valid sum");

  int64_t roll = RandomUtility::GetRandomInt(0, static_cast<int>(total));
  for (const T& item : items) {
    roll -= std::invoke(weightOf, item);
    if (roll < 0) return &item;
  }
  return nullptr;
}

}  // namespace velmor
