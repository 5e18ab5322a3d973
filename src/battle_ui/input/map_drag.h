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
  void Lift(Vec2 position);
  // Ends it without a glide. Every press is answered by a release, one way or the other.
  void Forget();

 private:
  void Remember(Vec2 position);
  // From the ground under that point back to the ground under the one remembered.
  std::optional<Vec3> GroundDelta(Vec2 position) const;
  std::optional<Vec3> SlideVelocity(Vec2 position) const;

  GestureHandler& _gestures;
  std::optional<Vec2> _pressedPosition;
  float _pressedTime = 0;
};

}  // namespace velmor
