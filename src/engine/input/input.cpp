/*
 * Queues pointer events and keys in the order they were fed, and deals them out frame by frame.
 * BeginFrame first hands over the keys that precede the next press, then moves the touch on by at
 * most one phase. Pointer events are taken from the front of the queue only, so what does not suit
 * this frame waits there for a later one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/system/screen.h"

namespace velmor {

void Input::PointerDown(glm::vec2 position) { Queue(PointerAction::Down, position); }

void Input::PointerMove(glm::vec2 position) { Queue(PointerAction::Move, position); }

void Input::PointerUp(glm::vec2 position) {
  // Brings the touch to the place of the lift first, so the last stretch of a drag is reported as
  // movement.
  Queue(PointerAction::Move, position);
  Queue(PointerAction::Up, position);
}

void Input::PointerCancel() {
  // Keys stay queued, as cancelling concerns the pointer alone.
  std::erase_if(_events, [](const Event& event) { return std::holds_alternative<PointerEvent>(event); });
  Queue(PointerAction::Cancel, _pointer);
}

void Input::Type(std::string_view text) {
  _composition.clear();
  if (!text.empty()) _events.emplace_back(Keystroke(std::string(text)));
}

bool Input::HasQueuedPointerEvents() const {
  return std::ranges::any_of(_events, [](const Event& event) { return std::holds_alternative<PointerEvent>(event); });
}

void Input::BeginFrame() {
  // Must come before TakeKeystrokes, which adds to the fresh frame. Wheel and back key fed from
  // now on count for the next one.
  _current = std::exchange(_next, {});
  TakeKeystrokes();
  const bool held = _touching && _touch.Phase != TouchPhase::Ended && _touch.Phase != TouchPhase::Canceled;
  // The press waits for a frame of its own, as this frame's keys belong to whatever had the focus before it.
  held ? ContinueTouch() : AwaitTouch(_current.Keystrokes.empty());
}

void Input::Queue(PointerAction action, glm::vec2 position) {
  _events.emplace_back(PointerEvent{action, glm::clamp(position, glm::vec2(0), Screen::Size)});
}

bool Input::Take(PointerAction action) {
  const auto* event = _events.empty() ? nullptr : std::get_if<PointerEvent>(&_events.front());
  if (!event || event->Action != action) return false;
  _pointer = event->Position;
  _events.pop_front();
  return true;
}

void Input::TakeKeystrokes() {
  const auto press = std::ranges::find_if(_events, [](const Event& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->Action == PointerAction::Down;
  });
  // Moves the pointer events before the press together, in their order, over the gaps that the
  // taken keys leave. Without a press in the queue, all its keys are taken.
  auto kept = _events.begin();
  for (auto event = _events.begin(); event != press; ++event) {
    if (auto* keystroke = std::get_if<Keystroke>(&*event)) {
      _current.Keystrokes.push_back(std::move(*keystroke));
    } else {
      *kept++ = std::move(*event);
    }
  }
  _events.erase(kept, press);
}

void Input::AwaitTouch(bool mayPress) {
  // With nothing held, moves are hovering and lifts have no touch to end, so just their last
  // position counts.
  while (Take(PointerAction::Move) || Take(PointerAction::Up) || Take(PointerAction::Cancel)) {
  }
  // A press that may not start yet stays at the front for the next frame.
  _touching = mayPress && Take(PointerAction::Down);
  _touch = {_pointer, {0, 0}, TouchPhase::Began};
}

// A lift is always preceded by a held frame at the same place, because targets are only searched for in held frames.
void Input::ContinueTouch() {
  while (Take(PointerAction::Move) || Take(PointerAction::Down)) {
  }
  const glm::vec2 delta = _pointer - _touch.Position;
  TouchPhase phase = TouchPhase::Stationary;
  // A cancel wins over movement. Otherwise a lift waits while the touch moves or has only just
  // begun: a click fed all at once gives Began, Stationary and Ended in three frames.
  if (Take(PointerAction::Cancel)) {
    phase = TouchPhase::Canceled;
  } else if (delta != glm::vec2(0)) {
    phase = TouchPhase::Moved;
  } else if (_touch.Phase != TouchPhase::Began && Take(PointerAction::Up)) {
    phase = TouchPhase::Ended;
  }
  _touch = {_pointer, delta, phase};
}

}  // namespace velmor
