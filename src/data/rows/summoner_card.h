#pragma once

#include <string>
#include <vector>

#include "data/tables/table_row.h"

namespace velmor {

// The player's commander. It brings its own unit and guard towers to the map, its own spells to the deck, and a set of
// boosters for each phase of a battle.
struct SummonerCard : TableRow<SummonerCard> {
  VELMOR_RECORD(SummonerCard);

  // The enabled cards by `SortPriority`.
  static std::vector<int> GetSortedEnableCardIds();

  std::string ResourceName() const { return std::to_string(SummonerUnitId); }
  // The name in the summoner's colour, as rich text.
  std::string ColorName() const;
  // The units to preload for a deck of this summoner.
  std::vector<int> GetRelatedUnitIds() const;

  int Id = 0;
  bool IsEnable = false;
  std::string Name;
  std::string SubName;
  std::string Description;
  std::string LoadingDescription;
  std::string Slogan;
  std::string Story;
  std::string HexColor;  // Without the '#'.
  std::string EmotionGreet;
  std::string EmotionThanks;
  std::string EmotionCompliment;
  std::string EmotionAdmire;
  std::string EmotionThreat;
  int SummonerUnitId = 0;
  int GuardTowerUnitId = 0;  // Below 1 for none.
  int SortPriority = 0;
  int UnlockTierLevel = 0;
  std::vector<std::vector<int>> PhaseBoosterIds;  // The first entry is for phase 1; later phases may be left out.
};

}  // namespace velmor
