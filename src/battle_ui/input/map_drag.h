// A touch that moves the camera. It reports how far the ground under the finger has moved, so that the map follows the
// finger, and at the lift how fast it was going.
#pragma once

#include <optional>

#include "core/math/vector.h"

namespace velmor {

class GestureHandler;

class MapDrag {
 public:
  explicit MapDrag(GestureHandler& gestures) : _gestures(gestures) {}

  void Press(Vec2 position);
  // Does nothing for a touch that began on something else.
  void Move(Vec2 position);
  void Lift();
  // Ends it without a glide. Every press is answered by a release, one way or the other.
  void Forget();

 private:
  std::optional<Vec3> SlideVelocity() const;

  GestureHandler& _gestures;
  std::optional<Vec2> _pressedPosition;
  float _pressedTime = 0;
  // The last step on the ground, and when the finger was at its start.
  Vec3 _lastStep{0};
  float _lastStepTime = 0;
};

}  // namespace velmor
