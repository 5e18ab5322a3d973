/*
 * Plays the game as a user would, by putting input into the engine and stepping frames. A touch is
 * a press, moves and a release, each followed by at least one step, so that the game meets them in
 * order. Waiting is stepping until a condition holds or the time runs out. A failure is an
 * exception that carries a description of the screen, which shares its marks for controls with the
 * list of touchable ones.
 */
#include "support/engine/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/time/manual_time_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/events/pointer_handler.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_graph.h"
#include "engine/system/screen.h"

namespace velmor {
namespace {

// Longer than a button ignores a second click, and than a list remembers its speed.
constexpr float kRestSeconds = 0.25f;

constexpr std::string_view kTouchable = "control";

int FramesIn(float seconds) { return RoundToInt(seconds / Driver::kFrame); }

}  // namespace

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepFrame(kFrame);
}

void Driver::StepFrame(float seconds) {
  // As in a window, the frame that hears the quit is the last.
  if (G::Engine().HasQuit()) return;
  // The clock moves before the engine steps, so code run in the frame already reads the new time.
  if (auto* clock = dynamic_cast<ManualTimeSource*>(Installed<TimeSource>::Find())) clock->AdvanceSeconds(seconds);
  G::Engine().Step(seconds);
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

// The condition is tested before the first frame and after the last: a timeout of 10 frames steps
// 10 times and fails on the eleventh test. After a quit the steps do nothing but still count, so
// the loop ends.
void Driver::StepUntil(const std::function<bool()>& condition, float timeout, std::string_view what) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame >= FramesIn(timeout)) Fail(fmt::format("Waited {} s in vain for {}", timeout, what));
    Step();
  }
}

Node& Driver::WaitFor(const Selector& target, float timeout) {
  StepUntil([&] { return Sees(target); }, timeout, target.Description());
  return Get(target);
}

void Driver::WaitUntilGone(const Selector& target, float timeout) {
  StepUntil([&] { return !Sees(target); }, timeout, "the end of " + target.Description());
}

Node& Driver::Get(const Selector& target) const {
  const auto matches = target.Matches();
  if (matches.empty()) Fail("Cannot find " + target.Description());
  const auto reachable = Reachable(matches);
  // Prefers a match that can be touched, but falls back to the first one, so that a covered or
  // plain node can still be read or measured.
  return reachable.empty() ? *matches.front() : *reachable.front();
}

std::string Driver::TextOf(const Selector& target) const {
  const Node* label = Get(target).FindFirst([](const Node& node) { return !ShownText(node).empty(); });
  return label ? ShownText(*label) : "";
}

bool Driver::CanReach(const Selector& target) const { return !Reachable(target.Matches()).empty(); }

std::vector<Node*> Driver::Reachable(std::vector<Node*> nodes) const {
  const std::vector<bool> touchable = G::Canvases().AreTouchable(nodes);
  // Moves the touchable nodes to the front in their old order; `kept` never passes `i`, so no node
  // is overwritten before it is read.
  size_t kept = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (touchable[i]) nodes[kept++] = nodes[i];
  }
  nodes.resize(kept);
  return nodes;
}

Vec2 Driver::PointOf(const Selector& target) const { return ScreenMiddleOf(Get(target)); }

Rect Driver::RectOf(const Selector& target) const {
  const Node& node = Get(target);
  const Rect local = node.LocalRect();
  const Vec2 a = CanvasToScreen(node.LocalToWorld(Vec3(local.Min(), 0)));
  const Vec2 b = CanvasToScreen(node.LocalToWorld(Vec3(local.Max(), 0)));
  // The corners can change places on the way to the screen, as when an axis flips, so the smaller
  // and larger are picked again.
  return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

void Driver::TapAt(Vec2 point) {
  TouchDown(point);
  Step();
  TouchUp();
}

void Driver::WaitAndTap(const Selector& target, float timeout) {
  // Something that bobs or pulses is at rest as long as it stays under the finger.
  Vec2 finger(0);
  int restingFrames = 0;
  // Counts the checks for which one finger point stays inside the target. The first reachable
  // check sets the point and counts 1, a target that slips off the point starts again at 1, and an
  // unreachable one goes back to 0. If the rest is 15 frames, the 15th check in a row after the
  // first says yes.
  const auto isReady = [&] {
    const bool isReachable = CanReach(target);
    if (isReachable && restingFrames > 0 && ContainsScreenPoint(Get(target), finger)) {
      return ++restingFrames > FramesIn(kRestSeconds);
    }
    if (isReachable) finger = PointOf(target);
    restingFrames = isReachable ? 1 : 0;
    return false;
  };
  StepUntil(isReady, timeout, "a chance to tap " + target.Description());
  Tap(target);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  TouchDown(from);
  TouchMove(to, seconds);
  // Holding still before the release lets a list forget its speed, so it does not run on after the
  // drag.
  Wait(kRestSeconds);
  TouchUp();
}

void Driver::TouchDown(Vec2 point) {
  G::Input().PointerDown(point);
  Step();
}

void Driver::TouchMove(Vec2 point, float seconds) {
  const Vec2 start = G::Input().PointerPosition();
  // At least one move, so that a time of zero jumps straight to the point. Over 4 frames the
  // pointer is a quarter, half, three quarters and all of the way there.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    G::Input().PointerMove(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
}

void Driver::TouchUp() {
  G::Input().PointerUp(G::Input().PointerPosition());
  // Queued pointer events may outlast one frame, so steps go on until none is left. The quit ends
  // the loop too, because steps after it do nothing and would leave the queue as it is.
  do {
    Step();
  } while (G::Input().HasQueuedPointerEvents() && !G::Engine().HasQuit());
}

void Driver::TurnWheel(const Selector& over, float notches) {
  TouchMove(PointOf(over));
  G::Input().Scroll({0, notches});
  Step();
}

void Driver::Type(std::string_view text) {
  G::Input().Type(text);
  Step();
}

void Driver::Press(Key key) {
  G::Input().Press(key);
  Step();
}

void Driver::Back() {
  G::Input().Back();
  Step();
}

void Driver::Screenshot(std::string_view name) {
  const char* folder = std::getenv("VELMOR_SCREENSHOTS");
  if (!folder || !G::Engine().GetWindow().Draws()) return;
  std::filesystem::create_directories(folder);
  G::Engine().SavePng(std::filesystem::path(folder) / fmt::format("{}.png", name));
}

std::vector<Node*> Driver::ReachableControls() const {
  return Reachable(
      Selector("a control", [](const Node& node) { return node.GetComponent<PointerHandler>(); }).Matches());
}

std::vector<Node*> Driver::TouchableControls() const {
  std::vector<Node*> controls = ReachableControls();
  std::erase_if(controls, [&](const Node* node) { return MarkOf(*node, true) != kTouchable; });
  return controls;
}

std::string Driver::DescribeScreen() const {
  const std::vector<Node*> reachable = ReachableControls();
  std::string lines;
  G::SceneGraph().FindFirst([&](const Node& node) {
    if (const std::string text = ShownText(node); !text.empty())
      lines += fmt::format("  {} \"{}\"\n", node.Path(), text);
    if (node.GetComponent<PointerHandler>()) {
      const bool isReachable = std::ranges::find(reachable, &node) != reachable.end();
      lines += fmt::format("  {} [{}]\n", node.Path(), MarkOf(node, isReachable));
    }
    // Never accepting a node keeps the search going through the whole graph.
    return false;
  });
  return lines;
}

// Tells whether a handler would act on a touch. One of a kind not named here is taken to answer.
bool Driver::Answers(const Component& handler) const {
  if (const auto* field = dynamic_cast<const InputField*>(&handler)) return field->Interactable;
  if (const auto* button = dynamic_cast<const Button*>(&handler)) return button->Interactable && button->HasAction();
  if (const auto* events = dynamic_cast<const PointerEvents*>(&handler)) {
    return events->OnDown.HasListeners() || events->OnUp.HasListeners() || events->OnClick.HasListeners() ||
           events->OnExit.HasListeners();
  }
  return true;
}

// The first reason that holds wins: covered, then inert, then set aside. One active handler that
// answers is enough for the whole node. TouchableControls compares the result with kTouchable, so
// that word decides more than the printed text.
std::string_view Driver::MarkOf(const Node& control, bool isReachable) const {
  if (!isReachable) return "covered control";
  const bool answers = std::ranges::any_of(control.Components(), [&](const std::unique_ptr<Component>& component) {
    return dynamic_cast<const PointerHandler*>(component.get()) && component->IsActiveAndEnabled() &&
           Answers(*component);
  });
  if (!answers) return "inert control";
  const std::string_view aside = SetAside(control);
  return aside.empty() ? kTouchable : aside;
}

void Driver::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}. The screen shows:\n{}", problem, DescribeScreen()));
}

}  // namespace velmor
