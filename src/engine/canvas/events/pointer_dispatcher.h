// Follows the pointer from press to lift and turns it into the events of pointer_handler.h. Handlers may destroy or
// switch off anything, themselves included, and one that throws does not disturb the rest.
#pragma once

#include "engine/canvas/events/pointer_handler.h"

namespace velmor {

class CanvasSystem;
class Input;

class PointerDispatcher {
 public:
  // How far, on the screen, the pointer must travel before a press becomes a drag.
  float DragThreshold = 10;

  // The same distance on every screen, 0.4 cm, in whole pixels.
  static int DragThresholdPixels(float pixelsPerInch) { return static_cast<int>(pixelsPerInch * 0.4f / 2.54f); }

  explicit PointerDispatcher(CanvasSystem& canvases) : _canvases(canvases) {}

  void Process(const Input& input);

 private:
  void Press();
  void Hold();
  void TryBeginDrag();
  void Release(bool mayClick);
  void TurnWheel(Vec2 position, Vec2 notches);
  void Send(Ref<Node> node, void (PointerHandler::*event)(const PointerEvent&)) const;
  void Send(Ref<Component> handler, void (DragHandler::*event)(const PointerEvent&)) const;

  CanvasSystem& _canvases;
  PointerEvent _event;
  // What the press hit, and the node above it that handles the press.
  Ref<Node> _hit;
  Ref<Node> _pressed;
  Ref<Component> _dragged;
  bool _isOverPressed = false;
};

}  // namespace velmor
