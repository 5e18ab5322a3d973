#include "data/rows/ai.h"

namespace velmor {

VELMOR_FIELDS(Ai, Id, (AiTriggerIds, Refers{"AiTrigger"}), CheckCastSpellTime, AiStartDelay, CarelessFactor,
              AiStateContextUpdateTick, AiActionDelay, RandomAiValueForBattleLine, RatioForOtherSideSpawn,
              RandomAiValueForSpell, ShakeCastPosition, FightingPower, ClimaxPower, EstimationValue);

}  // namespace velmor
