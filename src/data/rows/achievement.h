#pragma once

#include <string>
#include <vector>

#include "data/goods/goods.h"
#include "data/tables/table_row.h"

namespace velmor {

VELMOR_ENUM(AchievementType, int, None, GiveCount, PvpWinCount, UserLevel, TierLevel, RegisteTime, SpellCardCount,
            JoinGuild, FriendBattle);

VELMOR_ENUM(AchievementStateType, int, None, Open, Lock, Completed, Claimed);

// Progress is counted event by event, where the other types read it off the player's state.
constexpr bool IsCumulativeType(AchievementType type) {
  using enum AchievementType;
  return type == GiveCount || type == PvpWinCount || type == JoinGuild || type == FriendBattle;
}

// A long-term goal with a reward. Claiming it opens the next one of its chain.
struct Achievement : TableRow<Achievement> {
  VELMOR_RECORD(Achievement);

  std::string ResourceName() const { return std::to_string(Id); }
  std::string IconResourceName() const { return std::to_string(IconId); }

  int Id = 0;
  std::string Name;
  std::string Description;
  AchievementType Type{};
  int SortOrder = 0;
  int Goal = 0;
  int GoalExtra = 0;
  AchievementStateType InitState{};
  int NextAchievementId = 0;  // Below 1 at the end of a chain.
  std::vector<Goods> GoodsRewards;
  int IconId = 0;
};

}  // namespace velmor
