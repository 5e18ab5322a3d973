#include "data/rows/chest.h"

namespace velmor {

VELMOR_FIELDS(Chest, Id, Name, Tier, Type, Rarity, UnlockTime, AdUnlockTime, AdAppearChance, ChestPrice, MaxExp, MinExp,
              MaxGold, MinGold, MaxDust, MinDust, MaxGem, MinGem, TotalCardCount, SummonerCardTypeCount,
              SummonerCardCount, SummonerCardProbItems, ChampionCardTypeCount, ChampionCardProbItems, ExtraRewardCount,
              ExtraRewardProbItems);

}  // namespace velmor
