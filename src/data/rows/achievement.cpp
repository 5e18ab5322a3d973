/*
 * Lists the achievement row's fields for the record system and tags its id, its link to the next
 * achievement and its rewards.
 */
#include "data/rows/achievement.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(Achievement, (Id, EidCategory{EidHelper::Category::Achievement}), Name, Description, Type, SortOrder,
              Goal, GoalExtra, InitState, (NextAchievementId, RefersOrMinusOne{"Achievement"}),
              (GoodsRewards, Verification{}), IconId);

}  // namespace velmor
