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
  _mind.emplace(team, *row, Dice);
}

float TeamAiStateContext::DrawDelay(std::span<const float> bounds) {
  return bounds.empty() ? 0 : LerpUnclamped(bounds.front(), bounds.back(), Dice.NextFloat());
}

void TeamAiStateContext::OnBattleStarted() {
  if (_mind)
    _aiStateContextUpdateTickCount =
        _team.Battle().Clock.GetGameControlTick(DrawDelay(_mind->Arg.AiTable.AiStartDelay));
}

void TeamAiStateContext::UpdateAi(int gameControlTick) {
  if (!_mind || gameControlTick < _aiStateContextUpdateTickCount) return;
  AiArgument& ai = _mind->Arg;
  const BattleClock& clock = _team.Battle().Clock;
  const Ai& row = ai.AiTable;
  int& nextUpdate = _aiStateContextUpdateTickCount;
  nextUpdate = gameControlTick + clock.ToTicks(row.AiStateContextUpdateTick * _slowness);
  ai.Assess();

  if (const AiTriggerAction* action = _mind->Triggers.Update(gameControlTick)) {
    if (action->DelayTimeMax > 0)
      nextUpdate = gameControlTick + clock.ToTicks(DrawDelay(std::array{action->DelayTimeMin, action->DelayTimeMax}));
  } else if (DoAiNormalActionChampionActiveSkill(ai) || DoAiNormalActionSpawnChampion(ai) ||
             DoAiNormalActionCastSpell(ai)) {
    // The move itself is made at once, while it still fits the picture. The delay is the pause after it.
    nextUpdate = std::max(nextUpdate, clock.GetGameControlTick(DrawDelay(row.AiActionDelay) * _slowness) + 1);
  }
}

bool TeamAiStateContext::DoAiNormalActionChampionActiveSkill(const AiArgument& ai) {
  UnitObject* champion =
      ai.State == AiStateType::Fighting && ai.IsClimaxState ? AiAction::ChooseActiveSkillUser(ai) : nullptr;
  // A skill that finds no target must not use up the turn, or the bot would play no card until it does.
  return champion && champion->Decider.TryExecuteActiveActionByAi(ai.AiTable.ShakeCastPosition);
}

bool TeamAiStateContext::DoAiNormalActionSpawnChampion(const AiArgument& ai) {
  const auto choice = ai.State == AiStateType::Fighting ? AiAction::ChooseChampion(ai) : std::nullopt;
  if (choice) _team.TrySendSpawnChampionMessage(choice->Card->Champion.OriginalUnitId, choice->Position);
  return choice.has_value();
}

bool TeamAiStateContext::DoAiNormalActionCastSpell(const AiArgument& ai) {
  const auto choice = AiAction::ChooseSpell(ai);
  if (choice) _team.TrySendCastSpellCardMessage(*choice->Card, choice->Position, choice->Target);
  return choice.has_value();
}

void TeamAiStateContext::OnGuardTowerDead(int botWinPoints) {
  if (!_mind || !IsTutorialCompleted(_team.Battle().Context.CompletedTutorials, UserTutorial::InGameTutorialStage6))
    return;
  _slowness = static_cast<float>(std::max(botWinPoints, 0)) * _mind->Arg.AiTable.CarelessFactor + 1;
}

void TeamAiStateContext::SetHonorBuildingAttackable(bool isAttackable) {
  // Before its first look at the battle the bot has no picture to mark, and the shot is not remembered.
  if (_mind && _mind->Arg.AiForcusedLine != BattleLine::None) _mind->Arg.IsHonorBuildingAttackable = isAttackable;
}

}  // namespace velmor
