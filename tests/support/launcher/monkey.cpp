#include "support/launcher/monkey.h"

#include <fmt/ranges.h>

#include "core/logging/console.h"
#include "engine/canvas/events/pointer_handler.h"
#include "engine/scene/engine.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

// The usual pause after a move. Only the pauses count as frames played.
constexpr int kPauseFrames = 15;
constexpr float kMaxBlockedSeconds = 30;
constexpr size_t kMovesRemembered = 15;
// The developer's cheats may refuse with an error line; a player has no business there.
constexpr std::array kDevDialogs{"DevToolDialog", "DevGameOptionDialog"};

bool IsForDevelopers(const Node& node) {
  const std::string path = node.Path();
  return path.starts_with("Dev") || path.find("/Dev") != std::string::npos;
}

constexpr std::array kWords{"a", "Bramble", "  ", "<b>loud", "한글", "{0}", "12345678901234567890123456789012345"};

void Monkey::Play(int frames) {
  std::string error;
  const LogListener listener([&](const LogMessage& line) {
    if (IsError(line.Type) && error.empty()) error = line.Condition;
  });
  for (int played = 0; played < frames;) {
    const int pause = _dice.NextInt(1, 2 * kPauseFrames);
    Move();
    _game.Step(pause);
    played += pause;
    if (!error.empty()) Fail(error);

    _blockedSeconds = G::UiManager().CurtainCount() > 0 ? _blockedSeconds + pause * Driver::kFrame : 0;
    if (_blockedSeconds > kMaxBlockedSeconds) Fail("The input stays blocked");
    if (G::Engine().HasQuit()) _game.Launch();
  }
}

void Monkey::Move() {
  const int roll = _dice.NextInt(0, 100);
  if (std::ranges::any_of(kDevDialogs,
                          [](const char* name) { return G::UiManager().GetOpenedDialog(name).has_value(); })) {
    Note("back out of the developer tools");
    return _game.Back();
  }
  if (roll < 6) {
    Note("back");
    return _game.Back();
  }
  if (roll < 10) {
    Note("type");
    return _game.Type(kWords[_dice.NextInt(0, kWords.size())]);
  }

  const std::vector<Node*> controls = ReachableControls();
  Node* control = nullptr;
  Vec2 point = AnyPoint();
  if (!controls.empty() && roll >= 20) {
    control = controls[_dice.NextInt(0, static_cast<int>(controls.size()))];
    point = _game.PointOf(*control);
  }
  const bool drags = roll % 4 == 0;
  Note(
      fmt::format("{} {}", drags ? "drag" : "tap", control ? control->Path() : fmt::format("{} {}", point.x, point.y)));
  drags ? _game.Drag(point, AnyPoint()) : _game.TapAt(point);
}

std::vector<Node*> Monkey::ReachableControls() const {
  auto controls = Selector("a control", [](const Node& node) { return node.GetComponent<PointerHandler>(); }).Matches();
  std::erase_if(controls, [](const Node* node) { return IsForDevelopers(*node); });
  return _game.Reachable(std::move(controls));
}

void Monkey::Note(std::string move) {
  _lastMoves.push_back(std::move(move));
  if (_lastMoves.size() > kMovesRemembered) _lastMoves.pop_front();
}

void Monkey::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}\nThe last moves:\n  {}", problem, fmt::join(_lastMoves, "\n  ")));
}

}  // namespace velmor
