/*
 * Puts its node under a unit as it is seen each frame, taking x and z from the anchor but the
 * height from its own settings.
 */
#include "battle_ui/visuals/bodies/object_follower.h"

#include "battle/simulation/units/unit_object.h"

namespace velmor {
namespace {

constexpr float kOutOfSight = -2;

}  // namespace

void ObjectFollower::Init(UnitAnchor unit, float offsetFromGround, bool followDirection) {
  _unit = unit;
  _offsetFromGround = offsetFromGround;
  _followDirection = followDirection;
  // Places the node at once instead of leaving it elsewhere until the next frame.
  OnAfterFrame();
}

void ObjectFollower::OnAfterFrame() {
  if (!_unit) return;
  const Vec3 position = _unit.Position();
  GetNode().SetPosition({position.x, _unit.Unit->IsDeadOrDespawned() ? kOutOfSight : _offsetFromGround, position.z});
  if (_followDirection) GetNode().SetForward(_unit.Forward());
}

}  // namespace velmor
