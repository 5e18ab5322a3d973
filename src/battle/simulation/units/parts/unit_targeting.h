#pragma once

#include "battle/simulation/units/unit_types.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"

namespace velmor {

// Chooses the unit's `CurrentTarget` and answers how far away it is. Crowd control can force or forbid a target;
// otherwise the nearest one in sight is taken, and kept until another is clearly nearer. Every client searches from the
// same positions and finds the same target.
class UnitTargeting {
 public:
  explicit UnitTargeting(UnitObject& unit) : _unit(unit) {}

  UnitObjectTypeFlag AttackableTypeFlag{};

  // With `force` the nearest candidate wins, however slightly.
  void UpdateCurrentTarget(bool force);

  // Whoever applied that crowd control, while it can be attacked.
  UnitObject* GetAimingTarget() const;
  UnitObject* GetTauntedTarget() const;

  bool HasAttackableCurrentTarget() const;
  bool IsTargetInAttackRange() const;
  bool IsTargetInSightRange() const;
  bool IsPredictedTargetInAttackRange() const;
  bool IsPredictedTargetInSightRange() const;

 private:
  UnitObject* FindNewTarget(bool force) const;
  UnitObject* PickTarget(TeamSide side, bool force) const;

  UnitObject& _unit;
};

}  // namespace velmor
