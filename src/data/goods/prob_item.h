#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/math/random.h"
#include "data/goods/goods.h"

// Goods with a weight, and the random draws over them that fill a chest. An item of weight 0 is never drawn.
namespace velmor {

// In JSON: ["G:100", 30].
struct ProbItem {
  VELMOR_RECORD(ProbItem);

  // Reports it when the goods name a row that `dataLookup` does not know.
  void OnValidate(const std::function<void(const std::string&)>& errorCallback,
                  const std::function<bool(const RecordType& rowType, int id)>& dataLookup) const {
    Goods.OnValidate(errorCallback, dataLookup);
  }

  velmor::Goods Goods;
  int Weight = 0;
  int AdjustedWeight = 0;  // What the draws use. It starts out as `Weight`.
};

// The picker's draws, which no other draw moves on.
struct ProbItemDraws;
using ProbItemRandom = OwnRandom<ProbItemDraws>;

namespace ProbItemPicker {

// Empty goods when nothing has any weight.
Goods Pick(std::span<const ProbItem> items);
// Empty goods for no list at all, and otherwise as `Pick`.
Goods PickSingle(const std::vector<ProbItem>* items);
// No item is drawn twice; nothing when there are fewer than `count` items, or not enough with a weight.
std::optional<std::vector<Goods>> PickMultiple(std::span<const ProbItem> items, int count);

// Orders the items by how many of each card the player has gained, ties by a draw from the shared generator for each
// item, and multiplies the weight of the first `checkTypeCount`, so that rare cards catch up.
std::vector<ProbItem> CalcAdjustedProbItemsOrderByCardCount(std::span<const ProbItem> items,
                                                            const std::map<int, int>& gainedCardCountMap,
                                                            int checkTypeCount, int multiplyFactor);

}  // namespace ProbItemPicker

}  // namespace velmor
