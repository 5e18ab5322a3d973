/*
 * Picks the unit's `CurrentTarget` and tests its distance against the unit's ranges.
 * `UpdateCurrentTarget` first asks crowd control, which can forbid a target, impose one or turn
 * the search on the unit's own side. Otherwise `PickTarget` scans the battle's units for the
 * nearest and weighs it against the current target. The range checks work on the stored target and
 * answer false when it can't be attacked.
 */
#include "battle/simulation/units/parts/unit_targeting.h"

#include <limits>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/move_system.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/status/crowd_control_system.h"
#include "core/math/geometry.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

using EngineUtility::GetDistance;
using EngineUtility::GetDistanceSqr;

bool CanBeAttacked(const UnitObject* target) { return target && target->IsTargetable() && !target->IsHidden(); }

// Ranges are measured to the edge of the target.
float Reach(const UnitObject& unit, StatusType range, const UnitObject& target) {
  // Only the target's radius is added: a range of 3 and a radius of 0.5 reach 3.5 from the unit's
  // centre.
  return unit.GetStatusValue(range) + target.Radius;
}

bool IsWithin(const UnitObject& unit, StatusType range, bool predicted) {
  const UnitObject* target = unit.CurrentTarget;
  if (!CanBeAttacked(target)) return false;
  const float reach = Reach(unit, range, *target);
  const float distanceSqr = predicted ? GetDistanceSqr(unit.PredictedPosition(), target->PredictedPosition())
                                      : GetDistanceSqr(unit.Position, target->Position);
  // Both branches ask the same question, apart from float rounding. With a reach of 3.5 and a
  // squared distance of 12, the first compares 12 with 12.25, the second about 3.46 with 3.5.
  return range == StatusType::AttackRange ? distanceSqr <= reach * reach : std::sqrt(distanceSqr) <= reach;
}

UnitObject* FindImposer(const UnitObject& unit, CrowdControlType type) {
  // Gives null without such a crowd control, without an actor or with one that can't be targeted.
  // A hidden actor still counts, unlike in `CanBeAttacked`.
  const CrowdControlData* data = unit.CrowdControlSystem->GetData(type);
  return data && data->Actor && data->Actor->IsTargetable() ? data->Actor : nullptr;
}

}  // namespace

UnitObject* UnitTargeting::GetAimingTarget() const { return FindImposer(_unit, CrowdControlType::Aiming); }
UnitObject* UnitTargeting::GetTauntedTarget() const { return FindImposer(_unit, CrowdControlType::Taunted); }

bool UnitTargeting::HasAttackableCurrentTarget() const { return CanBeAttacked(_unit.CurrentTarget); }
bool UnitTargeting::IsTargetInAttackRange() const { return IsWithin(_unit, StatusType::AttackRange, false); }
bool UnitTargeting::IsTargetInSightRange() const { return IsWithin(_unit, StatusType::SightRange, false); }
bool UnitTargeting::IsPredictedTargetInAttackRange() const { return IsWithin(_unit, StatusType::AttackRange, true); }
bool UnitTargeting::IsPredictedTargetInSightRange() const { return IsWithin(_unit, StatusType::SightRange, true); }

void UnitTargeting::UpdateCurrentTarget(bool force) {
  UnitObject* target = FindNewTarget(force);
  // Told before the assignment, so `CurrentTarget` is still the old one during the call. The new
  // one may be null.
  if (_unit.MoveSystem && target != _unit.CurrentTarget) _unit.MoveSystem->OnTargetChanged(target);
  _unit.CurrentTarget = target;
}

UnitObject* UnitTargeting::FindNewTarget(bool force) const {
  using enum CrowdControlState::Targeting;
  const auto targeting = _unit.CcState().TargetingType;
  if (targeting == Disallow) return nullptr;
  UnitObject* imposed = targeting == Aiming ? GetAimingTarget() : targeting == Taunted ? GetTauntedTarget() : nullptr;
  // When the imposer is gone, an aiming or taunted unit searches the other side like any other.
  return imposed ? imposed : PickTarget(targeting == Confused ? _unit.TeamSide : OtherSide(_unit.TeamSide), force);
}

UnitObject* UnitTargeting::PickTarget(TeamSide side, bool force) const {
  const auto kinds =
      _unit.CcState().IsSiege ? AttackableTypeFlag & UnitObjectTypeFlag::SiegeTargetable : AttackableTypeFlag;
  const Vec3 from = _unit.PredictedPosition();
  UnitObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (UnitObject* candidate : _unit.Battle().Units.All()) {
    // Leaving out the unit itself matters when it is confused and searches its own side.
    if (candidate->TeamSide != side || candidate == &_unit || !IsBelongTo(candidate->UnitObjectType, kinds)) continue;
    const float distance = GetDistance(from, candidate->PredictedPosition());
    // Strictly less, so of two equally near candidates the first in `All()` wins, and clients
    // agree only if that order is the same.
    if (distance < nearestDistance && CanBeAttacked(candidate)) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  // Sight is tested once, on the winner. If even that one is out of sight the result is null, and
  // the current target is dropped too.
  if (!nearest || nearestDistance > Reach(_unit, StatusType::SightRange, *nearest)) return nullptr;
  if (force || !HasAttackableCurrentTarget()) return nearest;
  // With the nearest at 5 and a `ChangeTargetDistance` of 1, the current target is kept up to a
  // distance of 6. This stops a unit from wavering between two that are about as near.
  const float tolerated = nearestDistance + GameRule::Data().ChangeTargetDistance;
  return GetDistanceSqr(_unit.Position, _unit.CurrentTarget->Position) > tolerated * tolerated ? nearest
                                                                                               : _unit.CurrentTarget;
}

}  // namespace velmor
