#include "data/rows/champion_card.h"

namespace velmor {

VELMOR_FIELDS(ChampionCard, Id, IsEnable, Name, SubName, Description, InGameSlotGuide, Slogan, Story, SortPriority,
              (UnitId, Refers{"Unit"}), UnlockTierLevel, Type, FavorableCounterTypes, UnfavorableCounterTypes);

}  // namespace velmor
