#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "data/goods/goods.h"

// Goods with a weight, and the random draws over them that fill a chest. An item of weight 0 is never drawn.
namespace velmor {

// In JSON: ["G:100", 30].
struct ProbItem {
  VELMOR_RECORD(ProbItem);

  velmor::Goods Goods;
  int Weight = 0;
  int AdjustedWeight = 0;  // What the draws use. It starts out as `Weight`.
};

namespace ProbItemPicker {

// Empty goods when nothing has any weight.
Goods Pick(std::span<const ProbItem> items);
// No item is drawn twice; nothing when there are not enough with a weight.
std::optional<std::vector<Goods>> PickMultiple(std::span<const ProbItem> items, int count);

// Orders the items by how many of each card the player has gained, ties at random, and multiplies the weight of the
// first `checkTypeCount`, so that rare cards catch up.
std::vector<ProbItem> CalcAdjustedProbItemsOrderByCardCount(std::span<const ProbItem> items,
                                                            const std::map<int, int>& gainedCardCountMap,
                                                            int checkTypeCount, int multiplyFactor);

}  // namespace ProbItemPicker

}  // namespace velmor
