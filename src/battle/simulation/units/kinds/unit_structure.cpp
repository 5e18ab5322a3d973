/*
 * Runs the units that hold their ground: they block the field with a footprint, look for targets
 * and shoot. A footprint is added at spawn, disabled when death begins and removed only on
 * despawn. On each step a unit must get through its conditions and be free to act before `TryAct`
 * is called. Targets are refreshed on every client, but only the master begins actions, and only
 * while the battle is running.
 */
#include "battle/simulation/units/kinds/unit_structure.h"

#include "battle/simulation/control/game_controller.h"

namespace velmor {

void UnitStructure::OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree) {
  // Before its spawn skill, which may be the end of it.
  Footprint.Position = position;
  // `Radius` reaches from the middle to the edge, so a radius of 1.5 makes a box 3 wide and 3
  // deep.
  Footprint.BoxSize = {Radius * 2, Height, Radius * 2};
  Footprint.Enable = true;
  Battle().Field.Add(Footprint);
  UnitObject::OnSpawn(position, spawnSkill, degree);
}

void UnitStructure::OnDespawned() { Battle().Field.Remove(Footprint); }

std::string_view UnitStructure::GetAnimationName(BasicStateType state) const {
  if (state == BasicStateType::Idle) return "wait";
  return state == BasicStateType::Dead ? "death" : "";
}

bool UnitStructure::IsFreeToAct() const {
  return CanAttack && CcState().IsDefaultAttackable && State == BasicStateType::Idle;
}

bool UnitStructure::TryAct() {
  // Comes before the master check, so the other clients have a current target too.
  if (TakeSlowTick()) Targeting.UpdateCurrentTarget(false);
  const GameController& battle = Battle();
  return battle.Context.IsMaster() && battle.IsBattleStarted() && !battle.IsBattleEnding() &&
         Decider.TryExecutePassiveOrDefaultAction();
}

void UnitStructure::TurnAndShoot() {
  if (!StepConditions()) return;
  // Runs before the check for freedom to act, so a turn goes on even while the unit may not
  // attack.
  UpdateFoward();
  // The order matters: `TryAct` may refresh the target, and the range is then tested against that
  // one. On a client that is not the master `TryAct` is always false, so the range alone decides
  // whether the unit faces front.
  if (IsFreeToAct() && !TryAct() && !Targeting.IsTargetInAttackRange()) LookAtDirection(TeamForward);
}

UnitSummoner::UnitSummoner(const Argument& argument)
    : UnitStructure(argument, UnitObjectType::Summoner, DeathStyle::Slice) {
  // Holds the summoner back at the start; `OnHpChanged` lifts this.
  CanAttack = false;
}

std::string_view UnitSummoner::GetAnimationName(BasicStateType state) const {
  return state == BasicStateType::Idle && CanAttack ? "attackready" : UnitStructure::GetAnimationName(state);
}

void UnitSummoner::OnFixedStep() {
  // Stands outside `TurnAndShoot`, so it also runs on steps that the conditions cut short.
  Conditions.HealInSleep();
  TurnAndShoot();
}

void UnitSummoner::OnDeathBegan() {
  UnitStructure::OnDeathBegan();
  Look.SetMarker(UnitMarker::TutorialGuideTarget, false);
}

void UnitSummoner::OnHpChanged() {
  Battle().Raise(&GameControlListener::OnUpdateSummonerHp);
  // From here on the idle animation changes as well, since `GetAnimationName` looks at this flag.
  CanAttack = true;
}

void UnitSummoner::OnHurt() {
  if (IsAlly) Battle().Raise(&GameControlListener::OnShowAllyGuardianHitEffect, *this);
}

void UnitGuardTower::OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree) {
  UnitStructure::OnSpawn(position, spawnSkill, degree);
  // The foundation is animated apart from the tower, so spawn and death each have to set it.
  SetFoundationAnimation(BasicStateType::Idle);
}

void UnitGuardTower::OnDeathBegan() {
  UnitStructure::OnDeathBegan();
  SetFoundationAnimation(BasicStateType::Dead);
}

void UnitGuardTower::OnHurt() {
  if (IsAlly) Battle().Raise(&GameControlListener::OnShowAllyTowerHitEffect, *this);
}

void UnitGuardTower::ShowPhaseModel(int phaseLevel) {
  // Phase 1 keeps the model the tower already has.
  if (phaseLevel <= 1) return;
  Battle().View.ChangeModel(*this, phaseLevel);
  // The new model has to be given the animation of the current state.
  Look.SetAnimation(State);
}

void UnitGuardTower::SetFoundationAnimation(BasicStateType state) {
  Battle().View.SetFoundationAnimation(*this,
                                       {.AnimationName = std::string(GetAnimationName(state)), .ForcePlay = true});
}

void UnitBuilding::OnFixedStep() {
  Conditions.HealInSleep();
  // The idle animation is set only when nothing began, so it does not replace that of a new
  // action. There is no turning here, unlike in `TurnAndShoot`.
  if (StepConditions() && IsFreeToAct() && !TryAct()) Look.SetAnimation(BasicStateType::Idle);
}

}  // namespace velmor
