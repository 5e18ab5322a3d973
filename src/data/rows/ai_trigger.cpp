/*
 * Lists the fields of the trigger records and decides whether a trigger can ever work with a given
 * deck. `AiTrigger::IsValid` compares the summoner, then asks every condition and action, whose
 * overrides come down to `LacksChampion` and `LacksSpell`.
 */
#include "data/rows/ai_trigger.h"

#include <algorithm>

#include "core/collections/algorithms.h"
#include "data/entity_id.h"
#include "data/rows/spell_card.h"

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
VELMOR_FIELDS(AiTrigger, (Id, EidCategory{EidHelper::Category::AiTrigger}),
              (SummonerId, RefersOrMinusOne{"SummonerCard"}), LimitTime, ActionExecutionType, Conditions, Actions);

VELMOR_SUBTYPES_OF(AiTriggerCondition, AiTriggerConditionKinds);

VELMOR_SUBTYPES_OF(AiTriggerAction, AiTriggerActionKinds);

// Only -1 is a wildcard; 0 is searched for in the deck like any other id.
bool AiDeck::LacksChampion(int championId) const {
  return championId != kAny && !ContainsItem(ChampionCardIds, championId);
}

bool AiDeck::LacksSpell(int spellId) const {
  // Unlike with champions, -1 is no wildcard here, and ids below 1 never reach the table lookup.
  if (spellId < 1) return true;
  return IsUsableOnDeck(SpellCard::Table()[spellId].SpellCardCategory) && !ContainsItem(SpellCardIds, spellId);
}

bool AiTrigger::IsValid(const AiDeck& deck) const {
  if (SummonerId != AiDeck::kAny && SummonerId != deck.SummonerCardId) return false;
  // A null entry never makes the trigger invalid, but a single unusable one does, even when the
  // actions are to be picked at random. Empty lists pass.
  const auto isInvalid = [&](const auto& entry) { return entry && entry->IsInvalid(deck); };
  return std::ranges::none_of(Conditions, isInvalid) && std::ranges::none_of(Actions, isInvalid);
}

}  // namespace velmor
