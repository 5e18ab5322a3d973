// The pointer and keyboard as the game sees them during one frame. The window, or a test, feeds events at any time;
// BeginFrame turns them into at most one touch phase per frame. The left mouse button is the touch, and hovering is no
// touch at all. Positions are on the logical screen: 1280 x 720, origin bottom left.
//
// A press can move the focus to another text field, so keys never share a frame with the press they came before or
// after: those typed before it are given a frame earlier and those typed after it a frame later. Each goes to the
// field that had the focus when it was typed, however many the window hands over at once.
#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/service.h"

namespace velmor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  glm::vec2 Position{0};
  // Since the previous frame.
  glm::vec2 DeltaPosition{0};
  TouchPhase Phase = TouchPhase::Began;
};

enum class Key { Enter, Backspace, Delete, Left, Right, Home, End, SelectAll };

// An editing key, or text that was typed or pasted.
using Keystroke = std::variant<Key, std::string>;

class Input {
 public:
  // A text field keeps the foot of its caret here while it is edited. That switches the input method on.
  std::optional<glm::vec2> TextCaret;

  // None or one. However fast the click, it gives Began, at least one held frame, then Ended.
  std::span<const Touch> Touches() const { return {&_touch, _touching ? 1u : 0u}; }
  // Also while hovering.
  glm::vec2 PointerPosition() const { return _pointer; }
  // In notches; positive y is away from the player.
  glm::vec2 Wheel() const { return _current.Wheel; }
  // Escape was released.
  bool BackPressed() const { return _current.Back; }
  std::span<const Keystroke> Keystrokes() const { return _current.Keystrokes; }
  // What the input method is still composing, such as half a Hangul syllable.
  const std::string& Composition() const { return _composition; }

  void PointerDown(glm::vec2 position);
  void PointerMove(glm::vec2 position);
  void PointerUp(glm::vec2 position);
  // Ends a held touch without a lift, and forgets clicks not yet delivered.
  void PointerCancel();
  void Scroll(glm::vec2 notches) { _next.Wheel += notches; }
  void Back() { _next.Back = true; }
  void Press(Key key) { _events.emplace_back(Keystroke(key)); }
  void Type(std::string_view text);
  void Compose(std::string_view text) { _composition = text; }

  void BeginFrame();

  // True while fed pointer events still wait for their frame.
  bool HasQueuedPointerEvents() const;

 private:
  enum class PointerAction { Down, Move, Up, Cancel };

  struct PointerEvent {
    PointerAction Action;
    glm::vec2 Position;
  };

  using Event = std::variant<PointerEvent, Keystroke>;

  struct FrameEvents {
    glm::vec2 Wheel{0};
    bool Back = false;
    std::vector<Keystroke> Keystrokes;
  };

  void Queue(PointerAction action, glm::vec2 position);
  bool Take(PointerAction action);
  // Those fed before the next press.
  void TakeKeystrokes();
  void AwaitTouch(bool mayPress);
  void ContinueTouch();

  // Pointer events and keys in the order in which they were fed.
  std::deque<Event> _events;
  glm::vec2 _pointer{0};
  Touch _touch;
  bool _touching = false;
  FrameEvents _current;
  FrameEvents _next;
  std::string _composition;
};

namespace G {
inline velmor::Input& Input() { return Installed<velmor::Input>::Get(); }
}  // namespace G

}  // namespace velmor
