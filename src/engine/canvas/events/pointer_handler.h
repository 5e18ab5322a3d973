// How a component hears of the pointer. An event starts at the topmost node that catches the pointer and goes up to the
// first node with an enabled handler; every handler on that node gets it, and nothing above does.
#pragma once

#include "core/events/signal.h"
#include "engine/canvas/canvas_component.h"

namespace velmor {

struct PointerEvent {
  // On the screen, origin bottom left.
  Vec2 Position{0};
  Vec2 PressPosition{0};
  // Since the previous frame.
  Vec2 Delta{0};
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every press: on the lift, wherever that is, or when a drag or a lost focus takes the pointer away.
  virtual void OnPointerUp(const PointerEvent&) {}
  // The press and the lift were both on this node. Comes after `OnPointerUp`.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The pressed pointer left the node, by moving off it or by being lifted.
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

class DragHandler {
 public:
  // The pointer went down somewhere inside, whether or not a drag follows.
  virtual void OnGrab() {}
  // A drag goes to the nearest handler that wants its direction.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  // Every frame of the drag, also when the pointer rests.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // False passes the wheel on upwards.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

// Catches the pointer on its node's rectangle, visible or not, and raises the events as signals.
class PointerEvents : public CanvasComponent, public PointerHandler {
 public:
  VELMOR_COMPONENT(PointerEvents, Component, OnDown, OnUp, OnClick, OnExit)

  Signal<> OnDown;
  Signal<> OnUp;
  Signal<> OnClick;
  Signal<> OnExit;

  bool CatchesPointer() const override { return true; }

 private:
  void OnPointerDown(const PointerEvent&) override { OnDown(); }
  void OnPointerUp(const PointerEvent&) override { OnUp(); }
  void OnPointerClick(const PointerEvent&) override { OnClick(); }
  void OnPointerExit(const PointerEvent&) override { OnExit(); }
};

}  // namespace velmor
