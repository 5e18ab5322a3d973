// The half of `UnitObject` that says where a unit is and what state it is in. Its life is in unit_object.cpp.
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/move_system.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/attack_objects/contact.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/status/crowd_control_system.h"
#include "battle/skills/status/status_system.h"
#include "core/math/geometry.h"

namespace velmor {
namespace {

constexpr float kTurnDegreesPerSecond = 360;

// A base of 0 gives 1 instead of a division by zero. Speed 6 on a base of 4 gives 1.5, which is
// then held within the limits.
float SpeedMultiplier(float speed, float baseSpeed, float minimum, float maximum) {
  return baseSpeed == 0 ? 1 : Clamp(speed / baseSpeed, minimum, maximum);
}

}  // namespace

bool UnitObject::MoveTo(Vec3 destination) {
  if (IsDeadOrDespawned() || IsSiegeTargetable(UnitObjectType)) return false;
  Position = destination;
  return true;
}

// The direction is not normalized here, so its length scales the step along with the speed.
bool UnitObject::MoveTowards(Vec3 direction, float speed) {
  return MoveTo(Position + direction * _battle.Clock.FixedStep * speed);
}

void UnitObject::Place(Vec3 position) {
  // The move system hears of the new place only when the move was accepted, so a gone unit or a
  // structure leaves it undisturbed.
  if (MoveTo(position) && MoveSystem) MoveSystem->OnPlaced();
}

void UnitObject::SyncUpdatePosition() {
  if (_battle.Context.IsMaster() && MoveSystem && !IsDeadOrDespawned()) _battle.Commands.SyncUpdatePosition(*this);
}

void UnitObject::OnSyncUpdatePosition(Vec3 position) {
  Place(position);
  // Runs even when the move was refused.
  Targeting.UpdateCurrentTarget(true);
}

void UnitObject::LookAtDirection(Vec3 direction) {
  // Starting from the present facing means that a direction without a level part changes nothing.
  // Otherwise the unit would snap to the end of a turn still under way.
  EndFoward = Facing;
  LookAtFowardSmoothly(direction);
  Facing = EndFoward;
}

void UnitObject::LookAtFowardSmoothly(Vec3 forward) {
  const Vec3 level = EngineUtility::GetDirection(Vec3{}, forward);
  // A zero result is dropped, because `EndFoward` has to keep its length of 1.
  if (level != Vec3{}) EndFoward = level;
}

void UnitObject::UpdateFoward() {
  if (Facing == EndFoward) return;
  const float maxTurn = kTurnDegreesPerSecond * _battle.Clock.FixedStep;
  const float turn = SignedAngle(Facing, EndFoward, kUp);
  // The last bit of a turn is assigned rather than rotated, so the two vectors become exactly
  // equal and the check at the top ends the turn. With a step of 0.05 seconds the limit would be
  // 18 degrees: a turn of 50 takes 18, 18 and then the remaining 14.
  Facing = std::abs(turn) <= maxTurn ? EndFoward : EngineUtility::GetRotatedVector3(Facing, Sign(turn) * maxTurn);
}

Vec3 UnitObject::PredictedPosition() const { return MoveSystem ? MoveSystem->PredictedPosition() : Position; }

Vec3 UnitObject::Forward() const { return CurrentTarget ? Normalized(CurrentTarget->Position - Position) : Facing; }

// It reaches a radius into the ground, so that it has its full width at the feet.
Capsule UnitObject::Collider() const {
  // Only the model's offset grows with `Scale` here, while `Height` is used as it stands. Height
  // 2, offset 0.5 and scale 2 give a top of 2.5. With radius 0.5 the centre is then 1 above the
  // position and the length 3, so the capsule runs from -0.5 to 2.5.
  const float top = Height - ModelOffsetY + ModelOffsetY * Scale;
  return {Position + kUp * ((top - Radius) * 0.5f), Radius, top + Radius};
}

float UnitObject::GetStatusValue(StatusType type) const { return StatusSystem->GetValue(type); }

float UnitObject::CalculateStatusDataWithStatusFactors(float baseValue, std::span<const StatusData> factors) const {
  // Each factor adds a share of one of this unit's own statuses: a base of 100 and a factor of 0.5
  // on a status of 40 give 120. Without factors the base comes back unchanged.
  for (const StatusData& factor : factors) baseValue += GetStatusValue(factor.Type) * factor.Value;
  return baseValue;
}

int UnitObject::ShieldHp() const { return BuffSystem->ShieldHp(); }

float UnitObject::MoveSpeed() const {
  // The crowd control part is a relative change, so -0.3 leaves 70 percent of the speed.
  return GetStatusValue(StatusType::MoveSpeed) * (1 + Conditions.CcMoveSpeedFactor);
}

float UnitObject::MoveSpeedMultiplier() const {
  return SpeedMultiplier(MoveSpeed(), StatusSystem->GetBaseValue(StatusType::MoveSpeed),
                         StatusRule::MinimumMoveSpeedMultiplier, StatusRule::MaximumMoveSpeedMultiplier);
}

float UnitObject::AttackSpeedMultiplier() const {
  return SpeedMultiplier(GetStatusValue(StatusType::AttackSpeed), StatusSystem->GetBaseValue(StatusType::AttackSpeed),
                         StatusRule::MinimumAttackSpeedMultiplier, StatusRule::MaximumAttackSpeedMultiplier);
}

const CrowdControlState& UnitObject::CcState() const { return CrowdControlSystem->State(); }

bool UnitObject::HasCc(CrowdControlType type) const { return CrowdControlSystem->Exists(type); }

bool UnitObject::IsTargetable() const { return !IsDeadOrDespawned() && CrowdControlSystem->IsTargetable(); }

bool UnitObject::IsHidden() const { return HasCc(CrowdControlType::Hidden); }

bool UnitObject::IsTaunted() const { return CcState().TargetingType == CrowdControlState::Targeting::Taunted; }

bool UnitObject::IsSelfMovable() const {
  return CcState().IsSelfMovable && !IsDeadOrDespawned() && !IsHonorBuilding(UnitObjectType);
}

}  // namespace velmor
