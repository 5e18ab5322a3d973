#pragma once

#include "battle/simulation/movement/move_state_type.h"
#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"

namespace velmor {

enum class MovePriority { None, OutOfControl, Action, Forced };

// One way of moving, made afresh for every request. It runs once per step for as long as it validates.
class MoveBaseState {
 public:
  MoveBaseState(UnitObject& actor, MoveStateType type, MovePriority priority);
  virtual ~MoveBaseState() = default;

  const MoveStateType Type;
  const MovePriority Priority;
  const int StartTick;
  // Where the unit is expected to be after the command delay.
  Vec3 PredictedPosition;

  virtual bool Validate() const = 0;
  virtual void OnUpdate() {}
  virtual void OnTargetChanged(UnitObject*) {}
  virtual void OnPlaced();

 protected:
  UnitObject& Actor;
};

// Standing within reach of the target.
class StayState final : public MoveBaseState {
 public:
  explicit StayState(UnitObject& actor) : MoveBaseState(actor, MoveStateType::Stay, MovePriority::None) {}

  bool Validate() const override;
};

}  // namespace velmor
