#include "battle_ui/input/input_tracker.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/hierarchy.h"

namespace velmor {
namespace {

constexpr Vec2 kPressSize{30};
constexpr float kLineThickness = 20;

}  // namespace

void InputTracker::Clear() {
  _lastPressedPosition = _lastPressingPosition = std::nullopt;
  DestroyChildAll(*Moves);
  DestroyChildAll(*Presses);
}

void InputTracker::OnFrame() {
  Moves->SetActive(UseInputTracking);
  Presses->SetActive(UseClickTracking);
  if (G::Input().Touches().empty()) return;
  const Touch& touch = G::Input().Touches().front();
  if (touch.Phase == TouchPhase::Began) {
    Paint(*Presses, touch.Position, kPressSize);
    ExtendTrace(*Presses, _lastPressedPosition, touch.Position);
  } else if (touch.Phase != TouchPhase::Ended) {
    ExtendTrace(*Moves, _lastPressingPosition, touch.Position);
  }
}

Node& InputTracker::Paint(Node& trace, Vec2 center, Vec2 size) const {
  Node& stroke = Stroke->Clone(&trace);
  stroke.SetPosition(ScreenToCanvas(center));
  stroke.SetSize(size);
  stroke.SetActive(true);
  return stroke;
}

void InputTracker::ExtendTrace(Node& trace, std::optional<Vec2>& last, Vec2 position) const {
  const Vec2 line = position - std::exchange(last, position).value_or(position);
  if (IsNearlyZero(line)) return;
  Paint(trace, position - line / 2.0f, {Magnitude(line), kLineThickness})
      .SetLocalEulerAngles({0, 0, std::atan2(line.y, line.x) * kRadToDeg});
}

}  // namespace velmor
