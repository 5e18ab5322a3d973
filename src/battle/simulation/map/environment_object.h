#pragma once

#include <array>

#include "core/math/vector.h"
#include "core/records/record.h"

namespace velmor {

// An upright box on the field that is in the way: the map's edge, an obstacle in a lane, or a structure. It can say
// which way to push a mover, though units as they walk today go straight through.
struct EnvironmentObject {
  VELMOR_NESTED_ENUM(Kind, int, Boundary, Way, Building);

  Kind Type{};
  Vec3 Position{};
  Vec3 BoxSize{};
  // Of a boundary: the way back in.
  Vec3 Direction{};
  // A structure's footprint is no longer in the way once the structure has fallen. The map's own boxes always are.
  bool Enable = true;

  // Strictly inside, whatever the height.
  bool IsCollision(Vec3 point) const;
  // Its corners on the ground where it stands now, as (x, z): round from the lowest x and z, by way of the highest z.
  std::array<Vec2, 4> RectPolygon() const;
  Vec3 GetPushDirection(Vec3 point, Vec3 moveDirection) const;
  VELMOR_RECORD(EnvironmentObject);
};

}  // namespace velmor
