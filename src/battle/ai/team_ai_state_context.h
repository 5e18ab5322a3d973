#pragma once

#include <optional>
#include <vector>

#include "battle/ai/ai_argument.h"
#include "battle/ai/ai_states.h"
#include "battle/ai/ai_trigger_runner.h"
#include "core/math/random.h"

namespace velmor {

// The bot that can play one side. Every side has one; it acts only while `AiActive`, and only on the master. At each
// update it takes stock, runs a script if one applies, and otherwise plays at most one card or skill. Its moves are the
// same commands that a player sends.
class TeamAiStateContext {
 public:
  // A side whose `AiId` has no row gets a bot that does nothing.
  TeamAiStateContext(TeamHandler& team, int aiTableId, bool aiActive);
  TeamAiStateContext(const TeamAiStateContext&) = delete;
  TeamAiStateContext& operator=(const TeamAiStateContext&) = delete;

  bool AiActive() const { return _aiActive; }
  // The id of its `Ai` row, whether or not there is such a row.
  int AiTableId() const { return _aiTableId; }
  // Off, the bot only stops; on again, it goes on from where it was.
  void SetAiActive(bool active) { _aiActive = active; }

  // Apart from the battle's generators, since only the master draws from it. It is seeded by the battle's `LocalSeed`
  // rather than by chance, so that a battle run again with the same seeds comes out the same, bot and all.
  Random Dice;

  void OnBattleStarted();
  void UpdateAi(int gameControlTick);
  // A bot that is ahead by that many towers grows careless, and slower.
  void OnGuardTowerDead(int botWinPoints);
  void SetHonorBuildingAttackable(bool isAttackable);

  bool IsTriggered() const { return _mind && _mind->Triggers.IsTriggered(); }
  // Ends the running script, if there is one, without its remaining actions.
  void FinishAiTrigger();
  // `None` for a bot without a row.
  AiStateType GetStateType() const { return _mind ? _mind->State->GetStateType() : AiStateType::None; }

  // For a developer: casts at once the spell that the bot would cast now, on its last picture of the battle, and
  // leaves its next update where it was. Only a warning when it would cast nothing.
  void DevDoAiNormalActionCastSpell();

 private:
  // What a bot with a row knows, how it chooses and the scripts it follows, which read that knowledge.
  struct Mind {
    Mind(TeamHandler& team, const Ai& row, Random& dice);
    Mind(const Mind&) = delete;
    Mind& operator=(const Mind&) = delete;

    AiArgument Arg;
    AiAction::Data ActionData;
    AiCastSpellAction CastSpellAction;
    AiSpawnChampionAction SpawnChampionAction;
    AiCastActiveSkillAction CastActiveSkillAction;
    std::unique_ptr<AiState> State;
    AiTriggerRunner Triggers;
    // The row's interval between updates and its action delays, stretched while the bot is careless.
    float AiUpdateTickSeconds;
    std::vector<float> AiActionDelay;
  };

  void TryChangeAiState(Mind& mind);
  bool DoAiNormalActionChampionActiveSkill(const Mind& mind);
  bool DoAiNormalActionSpawnChampion(const Mind& mind);
  bool DoAiNormalActionCastSpell(const Mind& mind);
  // Now plus a random action delay.
  int GetAiExecutionTickCount();
  void HoldNextUpdateUntilAfter(int executionTick);
  // What the state lets each action choose now.
  static std::optional<AiCastActiveSkillAction::OutValue> CheckChampionActiveSkill(const Mind& mind);
  static std::optional<AiSpawnChampionAction::OutValue> CheckChampionCardSpawnable(const Mind& mind);
  static std::optional<AiCastSpellAction::OutValue> CheckSpellCardCastable(const Mind& mind);

  int _aiTableId;
  bool _aiActive;
  TeamHandler& _team;
  std::optional<Mind> _mind;
  int _aiStateContextUpdateTickCount = 0;
};

}  // namespace velmor
