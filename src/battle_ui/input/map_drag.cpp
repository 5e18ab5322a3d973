/*
 * Turns the path of one finger into steps over the ground and hands them to the gesture handler. A
 * press opens the drag, moves report steps, and a lift or a forget closes it; moves and lifts
 * outside an open drag report nothing.
 */
#include "battle_ui/input/map_drag.h"

#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/input/gesture_handler.h"
#include "battle_ui/input/hit_tests.h"
#include "core/time/frame_time.h"

namespace velmor {
namespace {

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void MapDrag::Press(Vec2 position) {
  _pressedPosition = position;
  _pressedTime = G::Time().Time();
  _lastStep = {};
  _gestures.OnCameraInputGesture(GestureType::Pressed, Vec3(0));
}

void MapDrag::Move(Vec2 position) {
  if (!_pressedPosition) return;
  const std::optional<Vec3> current = GetHitMapPosition(position);
  const std::optional<Vec3> previous = GetHitMapPosition(*_pressedPosition);
  // A return here leaves the old position and time in place, so tiny moves add up until they make
  // a step.
  if (!current || !previous || IsNearlyZero(Level(*previous - *current))) return;

  _pressedPosition = position;
  _lastStep = Level(*previous - *current);
  // The start of the step is kept, not its end. For a step from 1.00 to 1.02 and a lift at 1.10,
  // SlideVelocity divides by 0.10.
  _lastStepTime = std::exchange(_pressedTime, G::Time().Time());
  _gestures.OnCameraInputGesture(GestureType::Pressing, _lastStep);
}

void MapDrag::Lift() {
  // Must come before Forget, which empties the pressed position that SlideVelocity checks.
  const std::optional<Vec3> velocity = SlideVelocity();
  Forget();
  if (velocity) _gestures.OnCameraInputGesture(GestureType::Release, velocity);
}

void MapDrag::Forget() {
  if (std::exchange(_pressedPosition, std::nullopt)) _gestures.OnCameraInputGesture(GestureType::Release, std::nullopt);
}

// A lift comes where the last move ended, so that move gives the speed. A rest before the lift slows it.
std::optional<Vec3> MapDrag::SlideVelocity() const {
  const GameCameraRule& rule = GameCameraRule::Data;
  const float elapsed = G::Time().Time() - _lastStepTime;
  if (!rule.UseSlidingGesture || !_pressedPosition || elapsed <= 0) return std::nullopt;
  const Vec3 move = Level(CameraController::MainCameraRotation() * _lastStep);
  if (Magnitude(move) < rule.MinimumDragDistanceForCameraMove) return std::nullopt;
  return move / elapsed;
}

}  // namespace velmor
