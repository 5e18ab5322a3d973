// Turns a pose that changes with each fixed step into one that glides, by showing it a step late.
#pragma once

#include "core/math/vector.h"

namespace velmor {

struct Pose {
  Vec3 Position{};
  Quat Rotation{1, 0, 0, 0};
};

class SmoothPose {
 public:
  void Reset(const Pose& pose);
  // Call it every frame with the latest pose. A leap too long to have been walked is shown as a leap.
  Pose Follow(const Pose& latest);

 private:
  Pose _from, _to;
  float _stepTime = 0;
};

}  // namespace velmor
