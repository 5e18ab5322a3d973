// The ladder of the player's levels, read in both directions.
#pragma once

#include <algorithm>

#include "data/rows/levels.h"

namespace velmor {

inline int RequiredExpOfLevel(int level) { return UserLevel::Table()[EidHelper::MakeUserLevelId(level)].RequiredExp; }

inline int LevelOfExp(int exp) {
  int level = 1;
  while (level < UserLevel::MaxLevel() && RequiredExpOfLevel(level + 1) <= exp) ++level;
  return level;
}

// How far into their level a player is, as a bar shows it. Experience outside the level, as the server may send for
// another player, stays within the bar. The top level, and a level without rows, have nothing more to gain.
struct LevelProgress {
  int Gained = 0;
  int Needed = 0;
  bool IsTop = false;

  // The bar's scale and fill; a full bar at the top.
  float BarMax() const { return IsTop ? 1.0f : static_cast<float>(std::max(Needed, 1)); }
  float BarValue() const { return IsTop ? 1.0f : static_cast<float>(Gained); }
};

inline LevelProgress ProgressInLevel(int level, int exp) {
  const UserLevel* current = UserLevel::Table().TryGet(EidHelper::MakeUserLevelId(level));
  const UserLevel* next = UserLevel::Table().TryGet(EidHelper::MakeUserLevelId(level + 1));
  if (level >= UserLevel::MaxLevel() || !current || !next) return {.IsTop = true};
  const int needed = std::max(next->RequiredExp - current->RequiredExp, 0);
  return {.Gained = std::clamp(exp - current->RequiredExp, 0, needed), .Needed = needed};
}

}  // namespace velmor
