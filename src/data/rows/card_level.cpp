#include "data/rows/card_level.h"

namespace velmor {

VELMOR_FIELDS(CardLevel, Id, Level, RequiredCardCount, RequiredGold, GainedUserExp);

VELMOR_FIELDS(SummonerCardLevel);

VELMOR_FIELDS(ChampionCardLevel);

}  // namespace velmor
