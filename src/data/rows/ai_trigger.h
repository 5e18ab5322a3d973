#pragma once

#include <memory>
#include <vector>

#include "data/rows/record_kinds.h"
#include "data/tables/table_row.h"

// Scripts for the AI: when all conditions of a trigger hold, it performs the trigger's actions instead of thinking for
// itself. The records only say what is meant, and the battle AI tests and performs them. In JSON each condition and
// action names its class in "$type".
namespace velmor {

VELMOR_ENUM(AiStateType, int, None, Fighting, Rest);
VELMOR_ENUM(AiTriggerActionExecutionType, int, None, InSequence, RandomOne);
VELMOR_ENUM(AiTriggerLine, int, None, ForcusedLine, OtherLine, Both);
VELMOR_ENUM(AiTriggerTeam, int, None, AiTeam, OtherTeam, Both);
VELMOR_ENUM(AiActionCastSpellPositionType, int, None, Normal, LowestHpHonorBuilding, PreviousActionPosition,
            ForcusedLine, OtherLine, Summoner, EnemyForcusedLine, EnemyOtherLine, EnemySummoner);
VELMOR_ENUM(AiActionSpawnPositionType, int, None, Normal, ForcusedLine, OtherLine, Summoner, EnemyForcusedLine,
            EnemyOtherLine);

// The cards that the AI's side has brought to the battle.
struct AiDeck {
  static constexpr int kAny = -1;

  bool LacksChampion(int championId) const;
  // A spell that never stands in a deck is not lacking.
  bool LacksSpell(int spellId) const;

  int SummonerCardId = 0;
  std::vector<int> ChampionCardIds;
  std::vector<int> SpellCardIds;
};

struct AiTriggerCondition {
  VELMOR_POLYMORPHIC_RECORD(AiTriggerCondition);
  virtual ~AiTriggerCondition() = default;
  // It can never hold with this deck.
  virtual bool IsInvalid(const AiDeck&) const { return false; }
};

struct AiTriggerConditionManaReady : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionManaReady, AiTriggerCondition);
  int Amount = 0;  // Bars.
};

// The champion can be played within `CheckTime` seconds.
struct AiTriggerConditionChampionReady : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionChampionReady, AiTriggerCondition);
  bool IsInvalid(const AiDeck& deck) const override { return deck.LacksChampion(ChampionId); }

  int ChampionId = 0;
  float CheckTime = 0;
};

struct AiTriggerConditionChampionInCool : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionChampionInCool, AiTriggerCondition);
  bool IsInvalid(const AiDeck& deck) const override { return deck.LacksChampion(ChampionId); }

  int ChampionId = 0;
  float CheckTime = 0;
};

struct AiTriggerConditionSpellReady : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionSpellReady, AiTriggerCondition);
  bool IsInvalid(const AiDeck& deck) const override { return deck.LacksSpell(SpellId); }

  int SpellId = 0;
};

struct AiTriggerConditionActiveSkillReady : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionActiveSkillReady, AiTriggerCondition);
  bool IsInvalid(const AiDeck& deck) const override { return ChampionId < 1 || deck.LacksChampion(ChampionId); }

  int ChampionId = 0;
};

struct AiTriggerConditionAiState : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionAiState, AiTriggerCondition);
  AiStateType StateType{};
};

// The trigger has started fewer than `Count` times.
struct AiTriggerConditionTriggerLimit : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionTriggerLimit, AiTriggerCondition);
  int Count = 0;
};

// The combat power on that line of that side is within the bounds.
struct AiTriggerConditionLineState : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionLineState, AiTriggerCondition);
  AiTriggerLine TriggerLine{};
  AiTriggerTeam TriggerTeam{};
  int ValueMin = 0;
  int ValueMax = 0;
};

// An enemy tower or summoner is down to this share of its hit points.
struct AiTriggerConditionWeakHonorBuilding : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionWeakHonorBuilding, AiTriggerCondition);
  bool SummonerOnly = false;
  float Value = 0;
};

struct AiTriggerConditionEnemyGuardTowerCount : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionEnemyGuardTowerCount, AiTriggerCondition);
  int Value = 0;
};

struct AiTriggerConditionPlayTime : AiTriggerCondition {
  VELMOR_RECORD(AiTriggerConditionPlayTime, AiTriggerCondition);
  int ValueMin = 0;
  int ValueMax = 0;
};

using AiTriggerConditionKinds =
    RecordKinds<AiTriggerConditionManaReady, AiTriggerConditionChampionReady, AiTriggerConditionChampionInCool,
                AiTriggerConditionSpellReady, AiTriggerConditionActiveSkillReady, AiTriggerConditionAiState,
                AiTriggerConditionTriggerLimit, AiTriggerConditionLineState, AiTriggerConditionWeakHonorBuilding,
                AiTriggerConditionEnemyGuardTowerCount, AiTriggerConditionPlayTime>;

struct AiTriggerAction {
  VELMOR_POLYMORPHIC_RECORD(AiTriggerAction);
  virtual ~AiTriggerAction() = default;
  // It can never be performed with this deck.
  virtual bool IsInvalid(const AiDeck&) const { return false; }

  float DelayTimeMin = 0;  // Bounds of the pause until the next action.
  float DelayTimeMax = 0;
};

struct AiTriggerActionCastSpell : AiTriggerAction {
  VELMOR_RECORD(AiTriggerActionCastSpell, AiTriggerAction);
  bool IsInvalid(const AiDeck& deck) const override { return deck.LacksSpell(SpellId); }

  int SpellId = 0;
  AiActionCastSpellPositionType SpellPositionType{};
  float Offset = 0;
};

struct AiTriggerActionSpawnChampion : AiTriggerAction {
  VELMOR_RECORD(AiTriggerActionSpawnChampion, AiTriggerAction);
  bool IsInvalid(const AiDeck& deck) const override { return deck.LacksChampion(ChampionId); }

  int ChampionId = 0;
  AiActionSpawnPositionType SpawnPositionType{};
  float Offset = 0;
};

struct AiTriggerActionExecuteActiveSkill : AiTriggerAction {
  VELMOR_RECORD(AiTriggerActionExecuteActiveSkill, AiTriggerAction);
  bool IsInvalid(const AiDeck& deck) const override { return deck.LacksChampion(ChampionId); }

  int ChampionId = 0;
};

using AiTriggerActionKinds =
    RecordKinds<AiTriggerActionCastSpell, AiTriggerActionSpawnChampion, AiTriggerActionExecuteActiveSkill>;

// How often a trigger has started is the battle's business and is not kept here.
struct AiTrigger : TableRow<AiTrigger> {
  VELMOR_RECORD(AiTrigger);

  // Whether it can ever apply to a side with this deck.
  bool IsValid(const AiDeck& deck) const;

  int Id = 0;
  int SummonerId = 0;   // -1 for any.
  float LimitTime = 0;  // Seconds from its start after which no further action follows.
  AiTriggerActionExecutionType ActionExecutionType{};
  std::vector<std::shared_ptr<const AiTriggerCondition>> Conditions;  // An entry of either list may be null.
  std::vector<std::shared_ptr<const AiTriggerAction>> Actions;
};

}  // namespace velmor
