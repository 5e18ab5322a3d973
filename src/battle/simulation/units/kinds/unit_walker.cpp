/*
 * Runs one fixed step of a walking unit: conditions are settled first, then a busy unit only
 * finishes what it is doing, while a free one refreshes its target, chooses a movement and tries
 * to act. Movement is stepped whether or not the battle context is the master, but skills are
 * decided on the master alone.
 */
#include "battle/simulation/units/kinds/unit_walker.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/move_system.h"
#include "battle/skills/skill_system.h"

namespace velmor {

std::string_view UnitWalker::GetAnimationName(BasicStateType state) const {
  if (state == BasicStateType::Idle) return "attackready";
  if (state == BasicStateType::Move) return "walk";
  return state == BasicStateType::Dead ? "death" : "";
}

void UnitWalker::OnFixedStep() {
  // Comes before the check below, which can end the step, so that a unit held there still heals.
  Conditions.HealInSleep();
  if (!StepConditions()) return;
  UpdateFoward();
  const bool isMoving = MoveSystem->ValidateState();
  if (!CcState().IsSelfMovable || State == BasicStateType::Action || Decider.IsInSpawnAction())
    return StepWhileBusy(isMoving);

  // A moving unit looks for a target on slow ticks only. The update precedes `ChooseMovement`,
  // which goes by that target.
  if (!isMoving || IsSlowTickDueNow()) Targeting.UpdateCurrentTarget(false);
  if (!isMoving) ChooseMovement();
  MoveSystem->OnUpdateState();
  if (Battle().Context.IsMaster()) Decider.TryExecutePassiveOrDefaultAction();
  if (TakeSlowTick()) OnSlowTick();
}

void UnitWalker::StepWhileBusy(bool isMoving) {
  if (isMoving) MoveSystem->OnUpdateState();
  // The next attack is decided a command delay early, so that it follows this one without a gap.
  const bool isNearlyDone =
      State == BasicStateType::Action && SkillSystem->LifeEndTick < Battle().GetExecutionGameControlTick();
  if (!isNearlyDone || !Battle().Context.IsMaster()) return;
  // Only a champion may follow its action with a passive here.
  if (IsChampion(UnitObjectType)) {
    Decider.TryExecutePassiveOrDefaultAction();
  } else {
    Decider.TryExecuteDefaultAction();
  }
}

void UnitWalker::ChooseMovement() {
  if (Targeting.IsTargetInAttackRange()) {
    MoveSystem->TryChangeState(MoveStateType::Stay);
    if (IsChampion(UnitObjectType)) SetStateAndAnimation(BasicStateType::Idle);
    return;
  }
  if (Targeting.IsPredictedTargetInSightRange()) {
    MoveSystem->TryChangeState(MoveStateType::Target, {.Target = CurrentTarget});
  } else {
    MoveSystem->TryChangeState(CcState().IsConfused ? MoveStateType::Confused : MoveStateType::TeamFoward);
  }
  SetStateAndAnimation(BasicStateType::Move);
}

}  // namespace velmor
