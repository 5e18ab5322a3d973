#include "data/rows/summoner_card.h"

namespace velmor {

VELMOR_FIELDS(SummonerCard, Id, IsEnable, Name, SubName, Description, LoadingDescription, Slogan, Story, HexColor,
              EmotionGreet, EmotionThanks, EmotionCompliment, EmotionAdmire, EmotionThreat,
              (SummonerUnitId, Refers{"Unit"}), (GuardTowerUnitId, Refers{"Unit"}), SortPriority, UnlockTierLevel,
              (PhaseBoosterIds, Refers{"Booster"}));

}  // namespace velmor
