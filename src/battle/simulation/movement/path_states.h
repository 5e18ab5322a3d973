#pragma once

#include "battle/simulation/movement/move_base_state.h"

// The states that take a unit to a fixed point and end there, through whatever is in the way.
namespace velmor {

class StraightMoveState : public MoveBaseState {
 public:
  bool Validate() const override;
  void OnUpdate() override;
  // The direction was fixed at the start, and from anywhere else would lead past the destination for ever.
  void OnPlaced() override;

 protected:
  StraightMoveState(UnitObject& actor, MoveStateType type, MovePriority priority, Vec3 destination, float speed);

  const Vec3 Destination;
  const Vec3 MoveDirection;
  const float MoveSpeed;

 private:
  bool _isUnderWay = true;
};

// A slow slide to where the client that decided a skill has the unit.
class MoveByReviseAction final : public StraightMoveState {
 public:
  MoveByReviseAction(UnitObject& actor, Vec3 destination);
};

// A skill's dash. One without length or duration puts the unit there in a single step.
class MoveByAction final : public StraightMoveState {
 public:
  MoveByAction(UnitObject& actor, Vec3 destination, float durationSeconds);

  bool Validate() const override;
  void OnUpdate() override;
};

// Pushed along the ground, or thrown in an arc when there is a height, as far as the wall or the map's edge allows.
class MoveByKnockBack final : public MoveBaseState {
 public:
  MoveByKnockBack(UnitObject& actor, Vec3 destination, float durationSeconds, float height);

  bool Validate() const override { return !_hasLanded; }
  void OnUpdate() override;

 private:
  const Vec3 _start;
  const Vec3 _contact;
  const float _duration;
  const float _height;
  float _elapsed = 0;
  bool _hasLanded = false;
};

}  // namespace velmor
