// The ladder of the player's levels, read in both directions.
#pragma once

#include "data/rows/levels.h"

namespace velmor {

inline int RequiredExpOfLevel(int level) { return UserLevel::Table()[EidHelper::MakeUserLevelId(level)].RequiredExp; }

inline int LevelOfExp(int exp) {
  int level = 1;
  while (level < UserLevel::MaxLevel() && RequiredExpOfLevel(level + 1) <= exp) ++level;
  return level;
}

}  // namespace velmor
