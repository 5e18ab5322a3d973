/*
 * Sorts up to two touches a frame into three callbacks, judging the second finger by the phase of
 * the first.
 */
#include "battle_ui/input/input_controller.h"

#include "engine/input/input.h"

namespace velmor {
namespace {

constexpr size_t kMaxTouches = 2;

}  // namespace

bool InputController::IsUserInputArea(Vec2 position) const {
  return position.x >= UserInputAreaBottomLeft.x && position.x <= UserInputAreaTopRight.x &&
         position.y >= UserInputAreaBottomLeft.y && position.y <= UserInputAreaTopRight.y;
}

void InputController::UpdateInput(std::span<const Touch> touches) {
  for (const Touch& touch : touches.first(std::min(touches.size(), kMaxTouches))) {
    // If the second finger begins while the first is moving, it counts as pressing; if it ends
    // then, nothing is called. A touch that begins outside the area also counts as pressing.
    const bool isInStep = touch.Phase == touches.front().Phase;
    if (touch.Phase == TouchPhase::Ended) {
      if (isInStep) OnInputReleased(touch.Position);
    } else if (touch.Phase == TouchPhase::Began && isInStep && IsUserInputArea(touch.Position)) {
      OnInputPressed(touch.Position);
    } else {
      OnInputPressing(touch.Position);
    }
  }
}

}  // namespace velmor
