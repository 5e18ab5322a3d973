/*
 * Lists the columns of the two card level tables. The members are inherited from CardLevel, so a
 * column added there has to be listed here twice.
 */
#include "data/rows/card_level.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(SummonerCardLevel, (Id, EidCategory{EidHelper::Category::SummonerCardLevel}), Level, RequiredCardCount,
              RequiredGold, GainedUserExp);

VELMOR_FIELDS(ChampionCardLevel, (Id, EidCategory{EidHelper::Category::ChampionCardLevel}), Level, RequiredCardCount,
              RequiredGold, GainedUserExp);

}  // namespace velmor
