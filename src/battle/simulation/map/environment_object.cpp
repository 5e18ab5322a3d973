/*
 * Answers questions about an upright, axis-aligned box as seen from above: whether a point is in
 * it, where its corners are and which way a mover is pushed.
 */
#include "battle/simulation/map/environment_object.h"

#include "core/math/geometry.h"
#include "core/math/polygon.h"
#include "core/records/vector_converters.h"

namespace velmor {

VELMOR_FIELDS(EnvironmentObject, Type, Position, BoxSize, Direction);

bool EnvironmentObject::IsCollision(Vec3 point) const {
  const Vec3 half = BoxSize * 0.5f;
  return EngineUtility::IsPointInBounds(ToVector2(Position + half), ToVector2(Position - half), ToVector2(point));
}

std::array<Vec2, 4> EnvironmentObject::RectPolygon() const {
  const Vec2 low = ToVector2(Position - BoxSize * 0.5f);
  const Vec2 high = ToVector2(Position + BoxSize * 0.5f);
  return {{{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}}};
}

Vec3 EnvironmentObject::GetPushDirection(Vec3 point, Vec3 moveDirection) const {
  if (Type == Kind::Boundary) return Direction;
  if (Type == Kind::Building) {
    // Less than 90 degrees from the line out of the centre means the mover is already leaving and
    // may go on; otherwise it is turned round.
    return Angle(EngineUtility::GetDirection(Position, point), moveDirection) < 90 ? moveDirection : -moveDirection;
  }
  // Across the move, away from the centre.
  const Vec3 aside = Normalized(glm::cross(moveDirection, kUp));
  // Moving along +x at a point on the +z side gives a positive y and a push to +z. Dead centre
  // gives 0 and falls to the other side.
  return glm::cross(moveDirection, Position - point).y > 0 ? aside : -aside;
}

}  // namespace velmor
