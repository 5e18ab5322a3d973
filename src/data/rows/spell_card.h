#pragma once

#include <string>
#include <vector>

#include "data/enums/cards.h"
#include "data/enums/units.h"
#include "data/tables/table_row.h"

namespace velmor {

// `Basic` cards come with their summoner, `Collectable` ones are found or made. `None` is for spells that only the game
// casts.
VELMOR_ENUM(SpellCardCategory, int, None, Basic, Collectable);

constexpr bool IsUsableOnDeck(SpellCardCategory category) {
  return category == SpellCardCategory::Basic || category == SpellCardCategory::Collectable;
}
constexpr bool IsGainableOnGainingSummoner(SpellCardCategory category) { return category == SpellCardCategory::Basic; }

VELMOR_FLAGS(AiUsableStateFlag, int, None = 0, Fighting = 1, Rest = 2);

// A spell's price, timing and worth to the AI. What it does is in the skill description of the same id.
struct SpellCard : TableRow<SpellCard> {
  VELMOR_RECORD(SpellCard);

  // The summoner's cards and, unless excluded, the common ones.
  static std::vector<const SpellCard*> GetCardsAll(int summonerId, bool excludeCommonSummoner, bool isEnableOnly);
  static std::vector<const SpellCard*> GetCardsOnlyUsableOnDeck(int summonerId, bool excludeCommonSummoner,
                                                                bool isEnableOnly);
  // Enough slots for a page that lists the spells of any one summoner.
  static int GetMaxSpellCountUsableOnDeckGroupBySummoner();
  static int MaxCommonSpellCount();
  // How many are enabled.
  static int MaxCardCount();
  // Forgets both counts.
  static void SetDirty();

  std::string ResourceName() const { return std::to_string(Id); }
  bool IsCommon() const { return SummonerCardId < 1; }
  velmor::AiUsableStateFlag AiUsableStateFlag() const { return UnionOf(AiUsableStates); }
  UnitCounterTypeFlag FavorableCounterTypeFlag() const { return UnionOf(FavorableCounterTypes); }
  UnitCounterTypeFlag UnfavorableCounterTypeFlag() const { return UnionOf(UnfavorableCounterTypes); }

  int Id = 0;
  int SortOrder = 0;
  bool IsEnable = false;
  std::string Name;
  std::string Description;
  std::string SimpleDescription;
  std::string InGameSlotGuide;
  velmor::SpellCardCategory SpellCardCategory{};
  bool IsUltimate = false;
  int SummonerCardId = 0;  // Below 1 when every summoner can use it.
  CardGradeType Grade{};
  int DustOnPurchase = 0;
  int DustOnGrind = 0;
  int ManaCost = 0;
  int CoolTimeSeconds = 0;
  int UnlockTimeSeconds = 0;  // How far into a battle an ultimate becomes usable.
  std::vector<velmor::AiUsableStateFlag> AiUsableStates;
  int AiValue = 0;
  int AiValuePerTarget = 0;
  float NoticeOffset = 0;
  std::vector<UnitCounterTypeFlag> FavorableCounterTypes;
  std::vector<UnitCounterTypeFlag> UnfavorableCounterTypes;
  float AiPredicateCastOffset = 0;  // How far ahead of a moving target the AI aims.
};

}  // namespace velmor
