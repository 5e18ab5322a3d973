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
  Remember(position);
  _gestures.OnCameraInputGesture(GestureType::Pressed, Vec3(0));
}

void MapDrag::Move(Vec2 position) {
  const std::optional<Vec3> delta = GroundDelta(position);
  if (!delta || IsNearlyZero(Level(*delta))) return;
  _gestures.OnCameraInputGesture(GestureType::Pressing, Level(*delta));
  Remember(position);
}

void MapDrag::Lift(Vec2 position) {
  const std::optional<Vec3> velocity = SlideVelocity(position);
  Forget();
  if (velocity) _gestures.OnCameraInputGesture(GestureType::Release, velocity);
}

void MapDrag::Forget() {
  if (std::exchange(_pressedPosition, std::nullopt)) _gestures.OnCameraInputGesture(GestureType::Release, std::nullopt);
}

void MapDrag::Remember(Vec2 position) {
  _pressedPosition = position;
  _pressedTime = G::Time().Time();
}

std::optional<Vec3> MapDrag::GroundDelta(Vec2 position) const {
  if (!_pressedPosition) return std::nullopt;
  const std::optional<Vec3> current = GetHitMapPosition(position);
  const std::optional<Vec3> previous = GetHitMapPosition(*_pressedPosition);
  if (!current || !previous) return std::nullopt;
  return *previous - *current;
}

std::optional<Vec3> MapDrag::SlideVelocity(Vec2 position) const {
  const GameCameraRule& rule = GameCameraRule::Data;
  const float elapsed = G::Time().Time() - _pressedTime;
  const std::optional<Vec3> delta = GroundDelta(position);
  if (!rule.UseSlidingGesture || elapsed <= 0 || !delta) return std::nullopt;
  const Vec3 move = Level(CameraController::MainCameraRotation() * *delta);
  if (Magnitude(move) < rule.MinimumDragDistanceForCameraMove) return std::nullopt;
  return move / elapsed;
}

}  // namespace velmor
