// The base of the battle's touch handling. It turns each frame's touches into a press, a continuing touch or a lift,
// and decides nothing about what they mean. Positions are on the screen, from its bottom left.
#pragma once

#include <span>

#include "core/math/vector.h"

namespace velmor {

struct Touch;

class InputController {
 public:
  virtual ~InputController() = default;

  // Only a touch that begins in here, edges included, is a press.
  Vec2 UserInputAreaBottomLeft{0};
  Vec2 UserInputAreaTopRight{0};

  bool IsUserInputArea(Vec2 position) const;

  // A second finger presses or lifts only together with the first, and any further one is ignored. A cancelled touch is
  // no lift: that would play the card it was holding.
  void UpdateInput(std::span<const Touch> touches);

 protected:
  virtual void OnInputPressed(Vec2 position) = 0;
  virtual void OnInputPressing(Vec2 position) = 0;
  virtual void OnInputReleased(Vec2 position) = 0;
};

}  // namespace velmor
