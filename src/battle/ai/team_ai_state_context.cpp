#include "battle/ai/team_ai_state_context.h"

#include <algorithm>

#include "battle/ai/ai_actions.h"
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

TeamAiStateContext::TeamAiStateContext(TeamHandler& team, bool aiActive)
    : AiActive(aiActive), Dice(SeedOf(team)), _team(team) {
  const Ai* row = Ai::Table().TryGet(team.TeamData.AiId);
  if (!row) {
    kLog.Warn("Team {} has Ai {}, which does not exist.", team.Id, team.TeamData.AiId);
    return;
  }
  _triggers.emplace(_aiArg.emplace(team, *row, Dice));
}

float TeamAiStateContext::DrawDelay(std::span<const float> bounds) {
  return bounds.empty() ? 0 : LerpUnclamped(bounds.front(), bounds.back(), Dice.NextFloat());
}

void TeamAiStateContext::OnBattleStarted() {
  if (_aiArg)
    _aiStateContextUpdateTickCount = _team.Battle().Clock.GetGameControlTick(DrawDelay(_aiArg->AiTable.AiStartDelay));
}

void TeamAiStateContext::UpdateAi(int gameControlTick) {
  if (!_aiArg || gameControlTick < _aiStateContextUpdateTickCount) return;
  const BattleClock& clock = _team.Battle().Clock;
  const Ai& row = _aiArg->AiTable;
  int& nextUpdate = _aiStateContextUpdateTickCount;
  nextUpdate = gameControlTick + clock.ToTicks(row.AiStateContextUpdateTick * _slowness);
  _aiArg->Assess();

  if (const AiTriggerAction* action = _triggers->Update(gameControlTick)) {
    if (action->DelayTimeMax > 0)
      nextUpdate = gameControlTick + clock.ToTicks(DrawDelay(std::array{action->DelayTimeMin, action->DelayTimeMax}));
  } else if (DoAiNormalActionChampionActiveSkill() || DoAiNormalActionSpawnChampion() || DoAiNormalActionCastSpell()) {
    // The move itself is made at once, while it still fits the picture. The delay is the pause after it.
    nextUpdate = std::max(nextUpdate, clock.GetGameControlTick(DrawDelay(row.AiActionDelay) * _slowness) + 1);
  }
}

bool TeamAiStateContext::DoAiNormalActionChampionActiveSkill() {
  UnitObject* champion = _aiArg->State == AiStateType::Fighting && _aiArg->IsClimaxState
                             ? AiAction::ChooseActiveSkillUser(*_aiArg)
                             : nullptr;
  // A skill that finds no target must not use up the turn, or the bot would play no card until it does.
  return champion && champion->Decider.TryExecuteActiveActionByAi(_aiArg->AiTable.ShakeCastPosition);
}

bool TeamAiStateContext::DoAiNormalActionSpawnChampion() {
  const auto choice = _aiArg->State == AiStateType::Fighting ? AiAction::ChooseChampion(*_aiArg) : std::nullopt;
  if (choice) _team.TrySendSpawnChampionMessage(choice->Card->Champion.OriginalUnitId, choice->Position);
  return choice.has_value();
}

bool TeamAiStateContext::DoAiNormalActionCastSpell() {
  const auto choice = AiAction::ChooseSpell(*_aiArg);
  if (choice) _team.TrySendCastSpellCardMessage(*choice->Card, choice->Position, choice->Target);
  return choice.has_value();
}

void TeamAiStateContext::OnGuardTowerDead(int botWinPoints) {
  if (!_aiArg || !IsTutorialCompleted(_team.Battle().Context.CompletedTutorials, UserTutorial::InGameTutorialStage6))
    return;
  _slowness = static_cast<float>(std::max(botWinPoints, 0)) * _aiArg->AiTable.CarelessFactor + 1;
}

void TeamAiStateContext::SetHonorBuildingAttackable(bool isAttackable) {
  if (_aiArg) _aiArg->IsHonorBuildingAttackable = isAttackable;
}

}  // namespace velmor
