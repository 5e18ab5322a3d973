#pragma once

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

  // Strictly inside, whatever the height.
  bool IsCollision(Vec3 point) const;
  Vec3 GetPushDirection(Vec3 point, Vec3 moveDirection) const;
  VELMOR_RECORD(EnvironmentObject);
};

}  // namespace velmor
