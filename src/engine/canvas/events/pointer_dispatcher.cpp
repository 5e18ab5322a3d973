/*
 * Follows a press through its touch phases: `Press` stores what was hit and which node answers,
 * `Hold` turns travel into a drag and watches for the pointer leaving, and `Release` ends both.
 * Press and drag are looked up separately from the same hit node, so they may belong to different
 * nodes. `Send` guards the events it delivers and skips components that are switched off.
 */
#include "engine/canvas/events/pointer_dispatcher.h"

#include <type_traits>

#include "core/guard.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/input/input.h"

namespace velmor {
namespace {

// Whether a drag that begins on the node or below it must go no higher.
bool KeepsDrags(const Node& node) {
  const auto* lift = node.GetComponent<SortingOverride>();
  return lift && lift->KeepsDrags && lift->IsActiveAndEnabled();
}

// The nearest working handler at or above the node for which `accepts` holds.
template <class Handler>
Component* FindHandler(Node* node, const auto& accepts) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* handler = dynamic_cast<Handler*>(component.get());
      // `accepts` runs on the way up until it returns true, so callers also use it to notify the
      // handlers they pass.
      if (handler && component->IsActiveAndEnabled() && accepts(*handler)) return component.get();
    }
    if constexpr (std::is_same_v<Handler, DragHandler>) {
      // Checked after the node's own handlers, so a drag handler on the lifted node itself still
      // gets its turn.
      if (KeepsDrags(*node)) break;
    }
  }
  return nullptr;
}

Node* PointerTarget(Node* hit) {
  const Component* handler = FindHandler<PointerHandler>(hit, [](PointerHandler&) { return true; });
  return handler ? &handler->GetNode() : nullptr;
}

}  // namespace

void PointerDispatcher::Process(const Input& input) {
  if (input.Wheel() != Vec2(0)) TurnWheel(input.PointerPosition(), input.Wheel());
  for (const Touch& touch : input.Touches()) {
    _event.Position = touch.Position;
    _event.Delta = touch.DeltaPosition;
    switch (touch.Phase) {
      case TouchPhase::Began:
        Press();
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Hold();
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        Release(touch.Phase == TouchPhase::Ended);
        break;
    }
  }
}

void PointerDispatcher::Press() {
  _event.PressPosition = _event.Position;
  _hit = _canvases.HitTest(_event.Position);
  _pressed = PointerTarget(_hit.Get());
  _isOverPressed = true;
  // Before the press is handled, so that a send button finds the last syllable in the field.
  if (InputField* field = _canvases.Editing.Get(); field && _pressed != &field->GetNode()) {
    RunGuarded("Leaving a text field", [&] { field->EndEditing(); });
  }
  // The comma makes the answer false, so the search does not stop at the first handler but tells
  // the enabled ones up to the node that keeps drags.
  FindHandler<DragHandler>(_hit.Get(), [](DragHandler& handler) { return handler.OnGrab(), false; });
  Send(_pressed, &PointerHandler::OnPointerDown);
}

void PointerDispatcher::Hold() {
  if (!_dragged) TryBeginDrag();
  Send(_dragged, &DragHandler::OnDrag);
  if (!_pressed || _event.Delta == Vec2(0)) return;
  // The exchange yields the previous state, so the exit is sent once when the pointer leaves;
  // coming back arms it again.
  const bool wasOver = std::exchange(_isOverPressed, _pressed == PointerTarget(_canvases.HitTest(_event.Position)));
  if (wasOver && !_isOverPressed) Send(_pressed, &PointerHandler::OnPointerExit);
}

void PointerDispatcher::TryBeginDrag() {
  const Vec2 travel = _event.Position - _event.PressPosition;
  if (Magnitude(travel) < DragThreshold) return;
  // If nobody wants this direction, the next frame asks again, with the travel still counted from
  // the press.
  _dragged = FindHandler<DragHandler>(_hit.Get(), [&](DragHandler& handler) { return handler.WantsDrag(travel); });
  if (!_dragged) return;
  if (_pressed != &_dragged->GetNode()) {
    // A drag on another node takes the press away. `_pressed` is emptied first, so `Release` has
    // nothing left to lift or click.
    const Ref<Node> abandoned = std::exchange(_pressed, nullptr);
    Send(abandoned, &PointerHandler::OnPointerUp);
    if (_isOverPressed) Send(abandoned, &PointerHandler::OnPointerExit);
  }
  Send(_dragged, &DragHandler::OnBeginDrag);
}

void PointerDispatcher::Release(bool mayClick) {
  const Ref<Node> pressed = std::exchange(_pressed, nullptr);
  const Ref<Component> dragged = std::exchange(_dragged, nullptr);
  _hit = nullptr;
  // Decided before `OnPointerUp`, whose handlers may move or destroy what lies under the pointer.
  // A drag rules out the click even when it is on the pressed node itself.
  const bool clicks = mayClick && !dragged && pressed == PointerTarget(_canvases.HitTest(_event.Position));
  Send(pressed, &PointerHandler::OnPointerUp);
  if (clicks) Send(pressed, &PointerHandler::OnPointerClick);
  // False when `Hold` has already reported the exit and the pointer has not come back.
  if (_isOverPressed) Send(pressed, &PointerHandler::OnPointerExit);
  Send(dragged, &DragHandler::OnEndDrag);
}

void PointerDispatcher::TurnWheel(Vec2 position, Vec2 notches) {
  // The search is the one for drags, so a node that keeps drags stops the wheel too.
  FindHandler<DragHandler>(_canvases.HitTest(position), [&](DragHandler& handler) { return handler.OnWheel(notches); });
}

void PointerDispatcher::Send(Ref<Node> node, void (PointerHandler::*event)(const PointerEvent&)) const {
  // By index, since a handler may add components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (!handler || !component.IsActiveAndEnabled()) continue;
    RunGuarded("A pointer event on " + node->Path(), [&] { (handler->*event)(_event); });
  }
}

void PointerDispatcher::Send(Ref<Component> handler, void (DragHandler::*event)(const PointerEvent&)) const {
  // A handler switched off during its drag gets no `OnEndDrag` while it stays off.
  if (!handler || !handler->IsActiveAndEnabled()) return;
  RunGuarded("A drag on " + handler->GetNode().Path(), [&] { (handler.As<DragHandler>()->*event)(_event); });
}

}  // namespace velmor
