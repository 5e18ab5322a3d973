/*
 * Registers the rune fields, maps deck slots to rune types, counts the enabled runes and writes
 * the text of their bonuses. The total is kept in a cache shared by the whole program, which
 * `SetDirty` empties, while the largest group is worked out on every call.
 */
#include "data/rows/rune.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "data/entity_id.h"
#include "data/rows/card_queries.h"
#include "data/tables/table_cache.h"

namespace velmor {
namespace {

constinit TableCache<Rune, int> maxCardCount;

// Turns a set of flags into names, in the enum's order and separated by commas.
std::string TargetNames(UnitObjectTypeFlag targets) {
  std::vector<std::string> names;
  for (const UnitObjectType type : EnumValues<UnitObjectType>()) {
    if (IsBelongTo(type, targets)) names.push_back(EnumName(type));
  }
  return Join(names, ", ");
}

}  // namespace

VELMOR_FIELDS(ApplyStatusByRune, StatusType, TargetFlag, IsRate, Value);

VELMOR_FIELDS(Rune, (Id, EidCategory{EidHelper::Category::Rune}), Name, Description, Type, IsEnable, Grade,
              DustOnPurchase, DustOnGrind, ApplyStatus);

// Slots come in pairs: 0 and 1 are for the summoner, 2 and 3 for champions, 4 and 5 for minions.
// From 6 on the answer is `All`. The index is not checked, so a negative one counts as a summoner
// slot.
RuneType Rune::GetSlotRuneType(int slotIndex) {
  if (slotIndex < 2) return RuneType::Summoner;
  if (slotIndex < 4) return RuneType::Champion;
  return slotIndex < 6 ? RuneType::Minion : RuneType::All;
}

int Rune::GetMaxCollectableRuneCountGroupByType() {
  return CardQueries::LargestGroupSize(CardQueries::Enabled<Rune>(), &Rune::Type);
}

int Rune::MaxCardCount() {
  return maxCardCount.Get([] { return static_cast<int>(CardQueries::Enabled<Rune>().size()); });
}

// Call this when rows or their `IsEnable` change, or the old count may still be returned.
void Rune::SetDirty() { maxCardCount.Forget(); }

std::string Rune::GetRuneDescription() const {
  std::string text;
  for (const ApplyStatusByRune& bonus : ApplyStatus) {
    // A rate of 0.1 is shown as 10%, while a flat 25 stays 25.
    const std::string amount = bonus.IsRate ? FormatValue(bonus.Value * 100) + "%" : FormatValue(bonus.Value);
    text += Format("{0} +{1}({2})\n", Nls::Str(bonus.StatusType), amount, TargetNames(bonus.TargetFlag));
  }
  return text;
}

}  // namespace velmor
