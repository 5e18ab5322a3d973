#include "battle/ai/team_ai_state_context.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "core/log.h"
#include "data/rows/ai.h"

namespace velmor {
namespace {

constexpr Logger kLog("TeamAi");

uint64_t SeedOf(const TeamHandler& team) {
  return static_cast<uint64_t>(team.Battle().LocalSeed) * 2 + team.IsRightPositionPlayer();
}

}  // namespace

TeamAiStateContext::TeamAiStateContext(TeamHandler& team, int aiTableId, bool aiActive)
    : Dice(SeedOf(team)), _aiTableId(aiTableId), _aiActive(aiActive), _team(team) {
  const Ai* row = Ai::Table().TryGet(aiTableId);
  if (!row) {
    kLog.Warn("Team {} has Ai {}, which does not exist.", team.Id, aiTableId);
    return;
  }
  _mind.emplace(team, *row, Dice);
}

TeamAiStateContext::Mind::Mind(TeamHandler& team, const Ai& row, Random& dice)
    : Arg(team, row, dice),
      ActionData(team, row),
      CastSpellAction(ActionData),
      SpawnChampionAction(ActionData),
      CastActiveSkillAction(ActionData),
      State(std::make_unique<FightingState>(row)),
      Triggers(Arg),
      AiUpdateTickSeconds(row.AiStateContextUpdateTick),
      AiActionDelay(row.AiActionDelay) {}

void TeamAiStateContext::OnBattleStarted() {
  if (_mind)
    _aiStateContextUpdateTickCount =
        _team.Battle().Clock.GetGameControlTick(DrawAiDelay(Dice, _mind->Arg.AiTable.AiStartDelay));
}

void TeamAiStateContext::UpdateAi(int gameControlTick) {
  if (!_mind || gameControlTick < _aiStateContextUpdateTickCount) return;
  AiArgument& ai = _mind->Arg;
  const BattleClock& clock = _team.Battle().Clock;
  int& nextUpdate = _aiStateContextUpdateTickCount;
  float delay = _mind->AiUpdateTickSeconds;
  nextUpdate = gameControlTick + clock.ToTicks(delay);
  ai.Assess();
  TryChangeAiState(*_mind);

  AiTriggerRunner& triggers = _mind->Triggers;
  triggers.TryChangeAiTriggerState(GetStateType());
  if (triggers.DoTriggeredActions(gameControlTick, delay)) {
    nextUpdate = gameControlTick + clock.ToTicks(delay);
  } else if (!DoAiNormalActionChampionActiveSkill(*_mind) && !DoAiNormalActionSpawnChampion(*_mind)) {
    // Its own moves, in this order; the first that is made ends the update.
    DoAiNormalActionCastSpell(*_mind);
  }
}

int TeamAiStateContext::GetAiExecutionTickCount() {
  return _team.Battle().Clock.GetGameControlTick(DrawAiDelay(Dice, _mind->AiActionDelay));
}

void TeamAiStateContext::HoldNextUpdateUntilAfter(int executionTick) {
  _aiStateContextUpdateTickCount = std::max(_aiStateContextUpdateTickCount, executionTick + 1);
}

void TeamAiStateContext::FinishAiTrigger() {
  if (_mind) _mind->Triggers.FinishAiTrigger();
}

void TeamAiStateContext::TryChangeAiState(Mind& mind) {
  const AiArgument& ai = mind.Arg;
  const TeamMana& mana = _team.Mana;
  if (auto next = mind.State->GetNextState(_team, ai.AiTeamPower(), ai.OtherTeamPower(), mana.TotalMana,
                                           mana.TotalChampionMana)) {
    mind.State = std::move(next);
  }
}

// Each move is made at once, while it still fits the picture; its execution tick, drawn before it, only keeps the next
// update from coming before that tick has passed.
bool TeamAiStateContext::DoAiNormalActionChampionActiveSkill(const Mind& mind) {
  if (!mind.Arg.IsClimaxState) return false;
  const auto chosen = CheckChampionActiveSkill(mind);
  if (!chosen) return false;
  const int executionTick = GetAiExecutionTickCount();
  // A skill that finds no target must not use up the turn, or the bot would play no card until it does.
  if (!chosen->OutBattleChampionCard->Champion.Decider.TryExecuteActiveActionByAi(mind.Arg.AiTable.ShakeCastPosition))
    return false;
  HoldNextUpdateUntilAfter(executionTick);
  return true;
}

bool TeamAiStateContext::DoAiNormalActionSpawnChampion(const Mind& mind) {
  const auto chosen = CheckChampionCardSpawnable(mind);
  if (!chosen) return false;
  HoldNextUpdateUntilAfter(GetAiExecutionTickCount());
  _team.TrySendSpawnChampionMessage(chosen->OutBattleChampionCard->Champion.OriginalUnitId, chosen->OutPosition);
  return true;
}

bool TeamAiStateContext::DoAiNormalActionCastSpell(const Mind& mind) {
  const auto chosen = CheckSpellCardCastable(mind);
  if (!chosen) return false;
  HoldNextUpdateUntilAfter(GetAiExecutionTickCount());
  _team.TrySendCastSpellCardMessage(*chosen->OutSpellCard, chosen->OutPosition, chosen->OutTarget);
  return true;
}

std::optional<AiCastActiveSkillAction::OutValue> TeamAiStateContext::CheckChampionActiveSkill(const Mind& mind) {
  return mind.State->AiCastActiveSkill(mind.Arg, mind.CastActiveSkillAction);
}

std::optional<AiSpawnChampionAction::OutValue> TeamAiStateContext::CheckChampionCardSpawnable(const Mind& mind) {
  return mind.State->AiSpawnChampion(mind.Arg, mind.SpawnChampionAction);
}

std::optional<AiCastSpellAction::OutValue> TeamAiStateContext::CheckSpellCardCastable(const Mind& mind) {
  return mind.State->AiCastSpell(mind.Arg, mind.CastSpellAction);
}

void TeamAiStateContext::DevDoAiNormalActionCastSpell() {
  // Before its first look at the battle the bot has no picture to choose by.
  const bool hasLooked = _mind && _mind->Arg.AiForcusedLine != BattleLine::None;
  const auto chosen = hasLooked ? CheckSpellCardCastable(*_mind) : std::nullopt;
  if (!chosen) return kLog.Warn("Check if Spell Card Castable.");
  _team.TrySendCastSpellCardMessage(*chosen->OutSpellCard, chosen->OutPosition, chosen->OutTarget);
}

void TeamAiStateContext::OnGuardTowerDead(int botWinPoints) {
  if (!_mind || !IsTutorialCompleted(_team.Battle().Context.CompletedTutorials, UserTutorial::InGameTutorialStage6))
    return;
  // Always stretched from the row's own values, never from those that a lead before has stretched already.
  const Ai& row = _mind->Arg.AiTable;
  const float slowness = botWinPoints < 1 ? 1 : static_cast<float>(botWinPoints) * row.CarelessFactor + 1;
  _mind->AiUpdateTickSeconds = row.AiStateContextUpdateTick * slowness;
  _mind->AiActionDelay = row.AiActionDelay;
  for (float& delay : _mind->AiActionDelay) delay *= slowness;
}

void TeamAiStateContext::SetHonorBuildingAttackable(bool isAttackable) {
  // Before its first look at the battle the bot has no picture to mark, and the shot is not remembered.
  if (_mind && _mind->Arg.AiForcusedLine != BattleLine::None) _mind->Arg.IsHonorBuildingAttackable = isAttackable;
}

}  // namespace velmor
