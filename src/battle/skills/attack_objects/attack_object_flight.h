#pragma once

#include <vector>

#include "battle/skills/attack_objects/attack_object_manager.h"
#include "battle/skills/descriptions/attack_object_description.h"

namespace velmor {

// Where an attack object is and how it gets on: standing, straight on, to a position or after a unit, and before any of
// those along an arc.
class AttackObjectFlight {
 public:
  // `target` is only for an object that homes.
  AttackObjectFlight(const AttackObjectDescription& description, const AttackObjectLaunch& launch,
                     const UnitObject& actor, const UnitObject* target);

  Vec3 Position{};
  Quat Rotation{1, 0, 0, 0};
  Vec3 Forward() const { return Rotation * kForward; }

  // False once it has covered its distance. A homing object whose target is lost has none left to cover.
  bool Advance(float step);
  void HeadFor(const UnitObject& target);

 private:
  Vec3 AimPoint() const;
  void StartArc(Vec3 end, float height);
  void FollowArc(float step);
  void Face(Vec3 direction);
  void SteerTo(Vec3 point);

  const Vec3 _spawnPosition;
  const float _moveSpeed;
  BaseMoveType _moveType;
  Vec3 _moveDirection{};
  float _travelDistance = 0;
  const UnitObject* _moveTarget = nullptr;
  float _aimHeight = 0;

  std::vector<Vec3> _waypoints;
  float _arcDuration = 0;
  float _arcElapsed = 0;
};

}  // namespace velmor
