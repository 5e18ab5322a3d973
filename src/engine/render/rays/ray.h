// A half-line through the world, as cameras make them from a point on the screen.
#pragma once

#include "core/math/vector.h"

namespace velmor {

// The direction is one unit long.
struct Ray {
  Vec3 Origin;
  Vec3 Direction = kForward;

  Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

}  // namespace velmor
