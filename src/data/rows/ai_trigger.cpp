#include "data/rows/ai_trigger.h"

namespace velmor {

VELMOR_FIELDS(AiTriggerCondition);
VELMOR_FIELDS(AiTriggerConditionManaReady, Amount);
VELMOR_FIELDS(AiTriggerConditionChampionReady, (ChampionId, RefersOrMinusOne{"ChampionCard"}), CheckTime);
VELMOR_FIELDS(AiTriggerConditionChampionInCool, (ChampionId, RefersOrMinusOne{"ChampionCard"}), CheckTime);
VELMOR_FIELDS(AiTriggerConditionSpellReady, (SpellId, Refers{"SpellCard"}));
VELMOR_FIELDS(AiTriggerConditionActiveSkillReady, (ChampionId, Refers{"ChampionCard"}));
VELMOR_FIELDS(AiTriggerConditionAiState, StateType);
VELMOR_FIELDS(AiTriggerConditionTriggerLimit, Count);
VELMOR_FIELDS(AiTriggerConditionLineState, TriggerLine, TriggerTeam, ValueMin, ValueMax);
VELMOR_FIELDS(AiTriggerConditionWeakHonorBuilding, SummonerOnly, Value);
VELMOR_FIELDS(AiTriggerConditionEnemyGuardTowerCount, Value);
VELMOR_FIELDS(AiTriggerConditionPlayTime, ValueMin, ValueMax);
VELMOR_FIELDS(AiTriggerAction, DelayTimeMin, DelayTimeMax);
VELMOR_FIELDS(AiTriggerActionCastSpell, (SpellId, Refers{"SpellCard"}), SpellPositionType, Offset);
VELMOR_FIELDS(AiTriggerActionSpawnChampion, (ChampionId, RefersOrMinusOne{"ChampionCard"}), SpawnPositionType, Offset);
VELMOR_FIELDS(AiTriggerActionExecuteActiveSkill, (ChampionId, RefersOrMinusOne{"ChampionCard"}));
VELMOR_FIELDS(AiTrigger, Id, (SummonerId, RefersOrMinusOne{"SummonerCard"}), LimitTime, ActionExecutionType, Conditions,
              Actions);

VELMOR_SUBTYPES(AiTriggerCondition, AiTriggerConditionManaReady, AiTriggerConditionChampionReady,
                AiTriggerConditionChampionInCool, AiTriggerConditionSpellReady, AiTriggerConditionActiveSkillReady,
                AiTriggerConditionAiState, AiTriggerConditionTriggerLimit, AiTriggerConditionLineState,
                AiTriggerConditionWeakHonorBuilding, AiTriggerConditionEnemyGuardTowerCount,
                AiTriggerConditionPlayTime);

VELMOR_SUBTYPES(AiTriggerAction, AiTriggerActionCastSpell, AiTriggerActionSpawnChampion,
                AiTriggerActionExecuteActiveSkill);

}  // namespace velmor
