// Small ways of meeting a touch that a template can put on any node.
#pragma once

#include "engine/canvas/events/pointer_handler.h"

namespace velmor {

// Raises its signal in every frame in which the screen is touched outside one rectangle, and lets the touch go on to
// whatever it hit. It is how a balloon closes when the player looks elsewhere.
class NonblockingButton : public Component {
 public:
  VELMOR_COMPONENT(NonblockingButton, Component, ExcludedRectTf, OnClick)

  OptionalRef<Node> ExcludedRectTf;
  Signal<> OnClick;

 private:
  void OnFrame() override;
};

// Keeps the pointer from whatever lies behind its rectangle, or around it.
class InputBlocker : public CanvasComponent, public PointerHandler {
 public:
  bool CatchesPointer() const override { return true; }
};

// Deactivates its node at a touch anywhere.
class DisableOnTouch : public Component {
 private:
  void OnFrame() override;
};

}  // namespace velmor
