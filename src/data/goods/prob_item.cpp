/*
 * Reads weighted goods from JSON and draws from them, one at a time or several without putting any
 * back. The draws go by `AdjustedWeight`, which reading sets to the plain weight and which the
 * last function here raises for the cards the player has least of. To favour those cards, a caller
 * adjusts the list first and then draws from the result.
 */
#include "data/goods/prob_item.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/math/numeric.h"
#include "core/records/json_helper.h"
#include "data/random_pick.h"

namespace velmor {

template <>
struct Converter<ProbItem> {
  static Json ToJson(const ProbItem& item) { return Json::Array{JsonHelper::ToJson(item.Goods), item.Weight}; }

  static ProbItem FromJson(const Json& json) {
    // Gives empty goods of weight 0, which no draw can pick.
    if (!json.IsArray()) return {};
    const Json::Array& pair = json.AsArray();
    if (pair.size() != 2) json.Fail("ProbItem");
    const int weight = pair[1].AsInt();
    // The weight goes in twice, since an item whose adjusted weight stayed 0 would never be drawn.
    return {JsonHelper::FromJson<Goods>(pair[0]), weight, weight};
  }
};

VELMOR_FIELDS(ProbItem, Goods, Weight, (AdjustedWeight, kTransient));

namespace ProbItemPicker {

Goods Pick(std::span<const ProbItem> items) {
  const ProbItem* picked = PickWeighted(ProbItemRandom::Get(), items, &ProbItem::AdjustedWeight);
  return picked ? picked->Goods : Goods::Empty();
}

Goods PickSingle(const std::vector<ProbItem>* items) { return items ? Pick(*items) : Goods::Empty(); }

std::optional<std::vector<Goods>> PickMultiple(std::span<const ProbItem> items, int count) {
  if (count < 0) throw std::invalid_argument(fmt::format("Cannot pick {} items", count));
  if (std::ssize(items) < count) return std::nullopt;
  // Drawn items are removed from this copy, so the caller's list stays whole.
  std::vector<ProbItem> pool(items.begin(), items.end());
  std::vector<Goods> picks;
  while (std::ssize(picks) < count) {
    const ProbItem* picked = PickWeighted<ProbItem>(ProbItemRandom::Get(), pool, &ProbItem::AdjustedWeight);
    // Gives up the picks made so far as well: with weights 5, 0 and 0 and a count of 2, the second
    // round finds nothing.
    if (!picked) return std::nullopt;
    picks.push_back(picked->Goods);
    // Of equal items the first goes, whichever of them was drawn.
    const ProbItem drawn = *picked;
    // The drawn item came from the pool, so the search always finds a match to erase.
    pool.erase(std::ranges::find_if(pool, [&](const ProbItem& item) {
      return item.Goods == drawn.Goods && item.Weight == drawn.Weight && item.AdjustedWeight == drawn.AdjustedWeight;
    }));
  }
  return picks;
}

std::vector<ProbItem> CalcAdjustedProbItemsOrderByCardCount(std::span<const ProbItem> items,
                                                            const std::map<int, int>& gainedCardCountMap,
                                                            int checkTypeCount, int multiplyFactor) {
  std::vector<ProbItem> ordered(items.begin(), items.end());
  // A lone item has nothing to be ranked against and keeps its adjusted weight as it came.
  if (ordered.size() <= 1) return ordered;

  struct Keyed {
    int Count;
    double Draw;
    ProbItem Item;
  };
  std::vector<Keyed> keyed;
  for (const ProbItem& item : items) {
    // The draw is made once per item and stored, because a sort needs keys that do not change
    // between comparisons.
    keyed.push_back({GetValueOrDefault(gainedCardCountMap, item.Goods.Value), RandomUtility::GetRandomDouble(), item});
  }
  std::ranges::stable_sort(keyed, {}, [](const Keyed& key) { return std::pair(key.Count, key.Draw); });
  std::ranges::transform(keyed, ordered.begin(), &Keyed::Item);
  for (int i = 0; i < checkTypeCount && i < std::ssize(ordered); ++i) {
    // Starts from `Weight`, so adjusting a list twice does not multiply twice. With counts 4, 0
    // and 2, a `checkTypeCount` of 1 and a factor of 3, only the item with count 0 changes, say
    // from 10 to 30.
    ordered[i].AdjustedWeight = WrappingMultiply(multiplyFactor, ordered[i].Weight);
  }
  return ordered;
}

}  // namespace ProbItemPicker

}  // namespace velmor
