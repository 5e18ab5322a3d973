#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/entity_id.h"
#include "data/tables/table_row.h"

// The ladders of the game: a player's level, the ranked tiers and the phases of a battle. Each row's id is made from
// its level, and levels run from 1 without gaps, so the number of rows is the highest level.
namespace velmor {

// The highest level of a ladder whose levels are bytes: its number of rows. Throws for a ladder too long for a byte.
uint8_t LevelCountOf(const ITessary<int>& table);

struct UserLevel : TableRow<UserLevel> {
  VELMOR_RECORD(UserLevel);

  static int MaxLevel();
  // Forgets the highest level.
  static void SetDirty();

  int Id = 0;
  int Level = 0;
  int RequiredExp = 0;  // Counted from nothing.
};

struct TierLevel : TableRow<TierLevel> {
  VELMOR_RECORD(TierLevel);

  static uint8_t MaxLevel();
  // Forgets the highest level.
  static void SetDirty();
  // Levels are bytes, but some tables keep them in wider fields; a level past a byte names no tier rather than
  // wrapping onto a low one.
  static const TierLevel* FindTierLevel(int tierLevel) { return Table().TryGet(EidHelper::MakeTierLevelId(tierLevel)); }

  int Id = 0;
  uint8_t Level = 0;
  std::string Name;
  int RequiredRating = 0;
  int DegradeRating = 0;  // At or below this a player drops out of the tier.
  int PvpRewardGold = 0;
  uint8_t VsUserMatchingTryCount = 0;
  std::vector<std::string> MapTemplateNames;
  std::string MapName;
};

struct PhaseLevel : TableRow<PhaseLevel> {
  VELMOR_RECORD(PhaseLevel);

  static const PhaseLevel* FindPhaseLevel(uint8_t level) { return Table().TryGet(EidHelper::MakePhaseLevelId(level)); }

  int Id = 0;
  std::string NoticeTitle;
  std::string NoticeDescription;
};

}  // namespace velmor
