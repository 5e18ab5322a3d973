// Plays the game as a player would. It feeds the same input the window does and steps the installed engine, so a
// covered or disabled button does not respond. When it cannot do as asked it throws, which ends the test with a list of
// what is on the screen. Any error that the game logs fails the test as well.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "support/engine/selector.h"

namespace velmor {

class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  // Game seconds.
  static constexpr float kPatience = 10;

  // An installed `ManualTimeSource` is moved along with the frames. A game that has quit has no more of them.
  void Step(int frames = 1);
  // One frame of another length than `kFrame`.
  void StepFrame(float seconds);
  // The nearest whole number of frames.
  void Wait(float seconds);
  void StepUntil(const std::function<bool()>& condition, float timeout = kPatience,
                 std::string_view what = "a condition");
  Node& WaitFor(const Selector& target, float timeout = kPatience);
  void WaitUntilGone(const Selector& target, float timeout = kPatience);

  bool Sees(const Selector& target) const { return !target.Matches().empty(); }
  // Of several matches, the first that a finger would reach, or else the first.
  Node& Get(const Selector& target) const;
  // That of the node's label, or of the first one below it.
  std::string TextOf(const Selector& target) const;
  // Whether a touch on its middle would land on it, inside it, or on the control it is part of.
  bool CanReach(const Selector& target) const;
  // Those of the nodes that a touch would reach in that way, in their order, from one look at the screen.
  std::vector<Node*> Reachable(std::vector<Node*> nodes) const;
  // The middle of its rectangle on the screen, whose origin is bottom left.
  Vec2 PointOf(const Selector& target) const;
  // Its rectangle on the screen, with the same origin.
  Rect RectOf(const Selector& target) const;

  // Touches where the target is right now, whatever lies on top. Takes three frames.
  void Tap(const Selector& target) { TapAt(PointOf(target)); }
  void TapAt(Vec2 point);
  // First waits until the target is there, uncovered and at rest. The way to get through screens.
  void WaitAndTap(const Selector& target, float timeout = kPatience);

  // Rests at the end before lifting, so a list does not glide on.
  void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
  void Drag(const Selector& from, const Selector& to) { Drag(PointOf(from), PointOf(to)); }
  // The pieces of a gesture, for a long press, a flick or a look at the game in mid-drag.
  void TouchDown(Vec2 point);
  void TouchMove(Vec2 point, float seconds = kFrame);
  void TouchUp();

  // Positive is away from the player.
  void TurnWheel(const Selector& over, float notches);
  // Into the field that is being edited; tap it first.
  void Type(std::string_view text);
  void Press(Key key);
  void Back();

  // The nodes with a pointer handler that a touch on their middle would reach, whether or not it would do anything.
  std::vector<Node*> ReachableControls() const;
  // Those of them that would answer the touch, less those that `SetAside` names: what a player could do something with
  // right now.
  std::vector<Node*> TouchableControls() const;

  // Saves "<name>.png" in the folder that VELMOR_SCREENSHOTS names. Without that, or without a picture, does nothing.
  void Screenshot(std::string_view name);
  // The active texts and controls with their paths, one to a line. Those of `TouchableControls` are marked
  // "[control]", each other control with why it is none.
  std::string DescribeScreen() const;

 protected:
  ~Driver() = default;

  // Whether a touch would set going this handler, which is switched on. Not a button or a field that is not
  // interactable, nor a button with nothing to do (`Button::HasAction`) or pointer events that nobody listens to.
  virtual bool Answers(const Component& handler) const;
  // Why a control that would answer a touch is still not counted, in the words of the screen's description, or empty.
  virtual std::string_view SetAside(const Node& /*control*/) const { return {}; }

 private:
  // "control" for one of `TouchableControls`, or else why it is none.
  std::string_view MarkOf(const Node& control, bool isReachable) const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace velmor
