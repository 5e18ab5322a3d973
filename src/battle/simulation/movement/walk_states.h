#pragma once

#include "battle/simulation/movement/move_base_state.h"
#include "data/enums/battle.h"

// The states in which a unit walks at its own speed and steers around its neighbours.
namespace velmor {

// The push away from the units that crowd `actor`, bent so that it neither drives the unit on nor straight back, and at
// least `speed` long. Zero when nobody is near.
Vec3 GetAvoidVector(const UnitObject& actor, Vec3 baseDirection, float speed);

class WalkState : public MoveBaseState {
 public:
  void OnUpdate() override;

 protected:
  WalkState(UnitObject& actor, MoveStateType type, MovePriority priority, Vec3 baseDirection);

  // Where the unit would go if nobody were in the way.
  virtual Vec3 UpdateDirection() = 0;
  bool IsWalking() const;
  bool HasSameSpeed() const;

  Vec3 BaseDirection;

 private:
  void UpdateCollisionAvoidVectorVector();

  float _moveSpeed;
  Vec3 _avoidVector{};
  int _updateCollisionTickCount = 0;
};

class MoveToTargetState final : public WalkState {
 public:
  MoveToTargetState(UnitObject& actor, UnitObject* target);

  bool Validate() const override;
  void OnUpdate() override;
  void OnTargetChanged(UnitObject* target) override { _target = target; }

 private:
  Vec3 UpdateDirection() override;

  UnitObject* _target;
};

// From rally point to rally point, up the lane or back down it.
class LaneState : public WalkState {
 public:
  void OnPlaced() override;

 protected:
  LaneState(UnitObject& actor, MoveStateType type, MovePriority priority, Vec3 baseDirection);

  Vec3 UpdateDirection() override;

 private:
  void InitRallyPoint();

  Vec3 _destination{};
};

class MoveToTeamForwardState final : public LaneState {
 public:
  explicit MoveToTeamForwardState(UnitObject& actor);

  bool Validate() const override;
};

// Fear drives the unit back and a charge drives it on, for as long as that crowd control lasts.
class MoveByCrowdControlState : public LaneState {
 public:
  MoveByCrowdControlState(UnitObject& actor, MoveStateType type, CrowdControlType cause);

  bool Validate() const override;

 private:
  CrowdControlType _cause;
};

// Back down the lane, until the unit is behind its towers or an ally covers it.
class MoveByRetreatState final : public MoveByCrowdControlState {
 public:
  explicit MoveByRetreatState(UnitObject& actor)
      : MoveByCrowdControlState(actor, MoveStateType::Retreat, CrowdControlType::Retreat) {}

  bool Validate() const override;

 private:
  Vec3 UpdateDirection() override;
  bool IsBackPositionOfTower(float offset) const;
  bool IsCoveredByAlly(float range) const;
};

// Walks the wrong way until it sees somebody to attack. To the unit this is its ordinary advance, and reports as one.
class MoveByConfusedState final : public LaneState {
 public:
  explicit MoveByConfusedState(UnitObject& actor);

  bool Validate() const override;
};

}  // namespace velmor
