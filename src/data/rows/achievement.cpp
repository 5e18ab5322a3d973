#include "data/rows/achievement.h"

namespace velmor {

VELMOR_FIELDS(Achievement, Id, Name, Description, Type, SortOrder, Goal, GoalExtra, InitState,
              (NextAchievementId, RefersOrMinusOne{"Achievement"}), GoodsRewards, IconId);

}  // namespace velmor
