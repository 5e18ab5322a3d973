#include "data/rows/spell_card.h"

namespace velmor {

VELMOR_FIELDS(SpellCard, Id, SortOrder, IsEnable, Name, Description, SimpleDescription, InGameSlotGuide,
              SpellCardCategory, IsUltimate, (SummonerCardId, RefersOrMinusOne{"SummonerCard"}), Grade, DustOnPurchase,
              DustOnGrind, ManaCost, CoolTimeSeconds, UnlockTimeSeconds, AiUsableStates, AiValue, AiValuePerTarget,
              NoticeOffset, FavorableCounterTypes, UnfavorableCounterTypes, AiPredicateCastOffset);

}  // namespace velmor
