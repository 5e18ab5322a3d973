#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/enums/cards.h"
#include "data/enums/units.h"
#include "data/tables/table_row.h"

namespace velmor {

// A hero of whom a deck holds three. The card says what the collection shows; `Unit` says how it fights.
struct ChampionCard : TableRow<ChampionCard> {
  VELMOR_RECORD(ChampionCard);

  // The enabled cards by `SortPriority`.
  static std::vector<int> GetSortedEnableCardIds();
  // How many are enabled.
  static int MaxCardCount();
  // Forgets the count.
  static void SetDirty();
  // The id of a random enabled champion in one of these roles that is unlocked at that tier, or -1.
  static int GetRandomChampionCardIs(ChampionTypeFlag typeFlag, int botUserTierLevel,
                                     std::span<const int> alreadySelectedChampionIds = {});

  std::string ResourceName() const { return std::to_string(UnitId); }
  UnitCounterTypeFlag FavorableCounterTypeFlag() const { return UnionOf(FavorableCounterTypes); }
  UnitCounterTypeFlag UnfavorableCounterTypeFlag() const { return UnionOf(UnfavorableCounterTypes); }

  int Id = 0;
  bool IsEnable = false;
  std::string Name;
  std::string SubName;
  std::string Description;
  std::string InGameSlotGuide;
  std::string Slogan;
  std::string Story;
  int SortPriority = 0;
  int UnitId = 0;
  int UnlockTierLevel = 0;
  ChampionType Type{};
  std::vector<UnitCounterTypeFlag> FavorableCounterTypes;
  std::vector<UnitCounterTypeFlag> UnfavorableCounterTypes;
};

}  // namespace velmor
