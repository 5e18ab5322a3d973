/*
 * Lists the AI row's fields for the record system, giving its `Id` an entity category and marking
 * `AiTriggerIds` as references to `AiTrigger` rows.
 */
#include "data/rows/ai.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(Ai, (Id, EidCategory{EidHelper::Category::AiBehaviour}), (AiTriggerIds, Refers{"AiTrigger"}),
              CheckCastSpellTime, AiStartDelay, CarelessFactor, AiStateContextUpdateTick, AiActionDelay,
              RandomAiValueForBattleLine, RatioForOtherSideSpawn, RandomAiValueForSpell, ShakeCastPosition,
              FightingPower, ClimaxPower, EstimationValue);

}  // namespace velmor
