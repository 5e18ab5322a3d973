#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// Searches and copies over sequences and maps that the standard library does not have in the form the game needs.
// Every one of them is deterministic, so the battle may use them to choose targets.
namespace velmor {

// The element with the least key; the first of equals. The selector is called once for each element. The result is a
// reference into a container that outlives the call, and otherwise a copy. Throws std::logic_error for no elements.
template <std::ranges::forward_range Range, class Selector, class Less = std::less<>>
auto MinBy(Range&& source, Selector selector, Less less = {})
    -> std::conditional_t<std::ranges::borrowed_range<Range>, std::ranges::range_reference_t<Range>,
                          std::ranges::range_value_t<Range>> {
  auto best = std::ranges::begin(source);
  if (best == std::ranges::end(source)) throw std::logic_error("Sequence contains no elements");
  auto bestKey = std::invoke(selector, *best);
  for (auto item = std::next(best); item != std::ranges::end(source); ++item) {
    auto key = std::invoke(selector, *item);
    if (!less(key, bestKey)) continue;
    best = item;
    bestKey = std::move(key);
  }
  return *best;
}

// The same for the greatest key.
template <std::ranges::forward_range Range, class Selector, class Less = std::less<>>
decltype(auto) MaxBy(Range&& source, Selector selector, Less less = {}) {
  return MinBy(std::forward<Range>(source), std::move(selector),
               [&](const auto& a, const auto& b) { return less(b, a); });
}

template <std::ranges::input_range Range, class T>
  requires std::equality_comparable_with<std::ranges::range_value_t<Range>, T>
bool ContainsItem(const Range& items, const T& item) {
  return std::ranges::find(items, item) != std::ranges::end(items);
}

template <std::ranges::input_range Range>
auto ToVector(Range&& source) {
  std::vector<std::ranges::range_value_t<Range>> items;
  if constexpr (std::ranges::sized_range<Range>) items.reserve(std::ranges::size(source));
  for (auto&& item : source) items.push_back(std::forward<decltype(item)>(item));
  return items;
}

template <class Map, class Key>
typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key,
                                            typename Map::mapped_type defaultValue = {}) {
  const auto found = map.find(key);
  return found == map.end() ? std::move(defaultValue) : found->second;
}

// A copy of `length` elements from `index` on. Throws std::out_of_range when they are not all there.
template <std::ranges::random_access_range Range>
auto SubArray(const Range& data, int index, int length) {
  if (index < 0 || length < 0 || length > std::ranges::ssize(data) - index) {
    throw std::out_of_range("The range lies outside the array.");
  }
  const auto first = std::ranges::begin(data) + index;
  return std::vector<std::ranges::range_value_t<Range>>(first, first + length);
}

template <class T>
constexpr bool UnOrderedEquals(const std::pair<T, T>& a, const std::pair<T, T>& b) {
  return a == b || (a.first == b.second && a.second == b.first);
}

}  // namespace velmor
