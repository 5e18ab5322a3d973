#pragma once

#include <algorithm>
#include <map>
#include <vector>

// Questions that several kinds of card answer alike, worked out afresh on each call.
namespace velmor::CardQueries {

template <class Card>
std::vector<const Card*> Enabled() {
  return Card::Table().Where(&Card::IsEnable);
}

template <class Card>
std::vector<int> SortedEnabledIds() {
  std::vector<const Card*> cards = Enabled<Card>();
  std::ranges::stable_sort(cards, {}, &Card::SortPriority);
  std::vector<int> ids;
  ids.reserve(cards.size());
  for (const Card* card : cards) ids.push_back(card->Id);
  return ids;
}

// How many cards share the most common value of `key`.
template <class Card, class Key>
int LargestGroupSize(const std::vector<const Card*>& cards, Key Card::* key) {
  std::map<Key, int> sizes;
  int largest = 0;
  for (const Card* card : cards) largest = std::max(largest, ++sizes[card->*key]);
  return largest;
}

}  // namespace velmor::CardQueries
