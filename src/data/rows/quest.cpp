#include "data/rows/quest.h"

namespace velmor {

VELMOR_FIELDS(Quest, Id, Name, Description, Type, Grade, Condition, Goal, UnlockTier, Weight, GoodsRewards);

}  // namespace velmor
