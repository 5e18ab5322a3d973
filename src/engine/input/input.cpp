#include "engine/input/input.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/system/screen.h"

namespace velmor {

void Input::PointerDown(glm::vec2 position) { Queue(PointerAction::Down, position); }

void Input::PointerMove(glm::vec2 position) { Queue(PointerAction::Move, position); }

void Input::PointerUp(glm::vec2 position) {
  Queue(PointerAction::Move, position);
  Queue(PointerAction::Up, position);
}

void Input::PointerCancel() {
  _pointerEvents.clear();
  Queue(PointerAction::Cancel, _pointer);
}

void Input::Type(std::string_view text) {
  _composition.clear();
  if (!text.empty()) _next.Keystrokes.emplace_back(std::string(text));
}

void Input::BeginFrame() {
  _current = std::exchange(_next, {});
  const bool held = _touching && _touch.Phase != TouchPhase::Ended && _touch.Phase != TouchPhase::Canceled;
  held ? ContinueTouch() : AwaitTouch();
}

void Input::Queue(PointerAction action, glm::vec2 position) {
  _pointerEvents.push_back({action, glm::clamp(position, glm::vec2(0), Screen::Size)});
}

bool Input::Take(PointerAction action) {
  if (_pointerEvents.empty() || _pointerEvents.front().Action != action) return false;
  _pointer = _pointerEvents.front().Position;
  _pointerEvents.pop_front();
  return true;
}

void Input::AwaitTouch() {
  while (Take(PointerAction::Move) || Take(PointerAction::Up) || Take(PointerAction::Cancel)) {
  }
  _touching = Take(PointerAction::Down);
  _touch = {_pointer, {0, 0}, TouchPhase::Began};
}

// A lift is always preceded by a held frame at the same place, because targets are only searched for in held frames.
void Input::ContinueTouch() {
  while (Take(PointerAction::Move) || Take(PointerAction::Down)) {
  }
  const glm::vec2 delta = _pointer - _touch.Position;
  TouchPhase phase = TouchPhase::Stationary;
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
