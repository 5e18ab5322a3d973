#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "battle/skills/attack_objects/attack_object_flight.h"
#include "battle/skills/attack_objects/contact.h"
#include "battle/skills/descriptions/attack_object_description.h"
#include "battle/skills/skill_argument.h"
#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

// Whether the unit lies within the half angle on either side of the direction, seen from the origin along the ground.
// A half angle of 0 or less takes every unit.
bool CheckTargetInAngle(const UnitObject& unit, Vec3 origin, float halfAngle, Vec3 direction);

// An arrow, a blast, a chain or a burning area on its way. It hits each unit at most once and runs the collision
// behaviours on it. It ends on time, at the end of its way, with its last hit or with the battle, and then runs the
// destroy behaviours. It goes on when its actor dies.
class AttackObject : public Referable {
 public:
  AttackObject(int id, std::shared_ptr<const BehaviourDescSpawnAttackObject> description,
               const AttackObjectLaunch& launch, const SkillArgument& argument);

  const int Id;

  const AttackObjectDescription& Desc() const { return _description->AttackObjectDesc; }
  Vec3 Position() const { return _flight.Position; }
  Quat Rotation() const { return _flight.Rotation; }
  bool IsDestroyed() const { return _isDestroyed; }
  // For the latest hit.
  float PowerRate() const;
  // Long enough for all its hits and the pauses between them.
  static float GetAdjustedDuration(const AttackObjectDescription& description);

  void OnFixedStep();
  // `scratch` saves an allocation.
  void ResolveContacts(UnitList& scratch);

 private:
  using Shape = std::variant<SphereShape, OrientedBox>;

  GameController& Battle() const;
  Shape GetShape() const;
  bool CanCollide() const { return !_isDestroyed && _isColliderReady; }
  bool IsValidTarget(const UnitObject& unit) const;
  bool HasHit(const UnitObject& unit) const;
  bool HasHitsLeft() const;

  void TouchMap(const Shape& shape);
  void Hit(UnitObject& unit, Vec3 hitPosition);
  void OnCollision(UnitObject& unit, Vec3 hitPosition);
  void ShowHitEffect(Vec3 hitPosition) const;
  void PlaySound(const std::string& name) const;
  Task ProcessColliderPause();
  void JumpToNextTarget();
  void Destroy(Vec3 position);

  // What the launching skill passes on to the behaviours, placed as `base` says.
  SkillArgument MakeArgument(ColliderBasePositionType base, Vec3 hitPosition) const;

  const std::shared_ptr<const BehaviourDescSpawnAttackObject> _description;
  // Has targets only when they are determined.
  SkillArgument _launchedBy;
  AttackObjectFlight _flight;
  // The middle of a sphere's sector.
  const Vec3 _attackDirection;
  const int _destroyTick;

  bool _isDestroyed = false;
  bool _isColliderReady = true;
  UnitList _collidedUnits;
  std::vector<size_t> _touchedMapObjects;
};

}  // namespace velmor
