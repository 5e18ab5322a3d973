#include "support/launcher/monkey.h"

#include <fmt/ranges.h>

#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "core/logging/console.h"
#include "core/time/frame_time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/engine.h"
#include "engine/system/screen.h"
#include "support/launcher/battle_steps.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

// The usual pause after a move. Only the pauses count as frames played.
constexpr int kPauseFrames = 15;
constexpr float kMaxBlockedSeconds = 30;
// Longer than a battle's scripted pause or a loading screen.
constexpr float kMaxUntouchableSeconds = 60;
// The points at which the battle's field is tried, across and up the screen.
constexpr int kFieldColumns = 8;
constexpr int kFieldRows = 5;
constexpr size_t kMovesRemembered = 15;
// The developer's cheats may refuse with an error line; a player has no business there.
constexpr std::array kDevDialogs{"DevToolDialog", "DevGameOptionDialog"};

namespace {

constexpr std::array kWords{"a", "Bramble", "  ", "<b>loud", "한글", "{0}", "12345678901234567890123456789012345"};

// A touch on the field reaches it wherever no canvas takes the touch first.
bool CanTouchField() {
  std::vector<Vec2> points;
  for (int column = 0; column < kFieldColumns; ++column) {
    for (int row = 0; row < kFieldRows; ++row) {
      points.emplace_back(Screen::Width * (column + 0.5f) / kFieldColumns, Screen::Height * (row + 0.5f) / kFieldRows);
    }
  }
  const std::vector<Node*> hits = G::Canvases().HitTest(points);
  return std::ranges::find(hits, nullptr) != hits.end();
}

// A card that the battle's input would pick up at its middle, of a kind that may be played now.
bool CanTouchCard(const GameUiHandler& ui, const GamePlayInputController& input) {
  const Rect screen{0, 0, Screen::Width, Screen::Height};
  const auto canTouch = [&](BattleCardSlot* slot) {
    const Vec2 middle = ScreenMiddleOf(slot->GetNode());
    return screen.Contains(middle) && input.CardSlotAt(middle) == slot;
  };
  const bool takesChampions = !input.IsSpawnChampionDisabled() || !input.IsActiveSkillDisabled();
  return (!input.IsCastSpellCardDisabled() && std::ranges::any_of(ui.SpellCardButtons(), canTouch)) ||
         (takesChampions && std::ranges::any_of(ui.ChampionSlots(), canTouch));
}

// A battle takes touches on its field and on the cards of the hand, which no control stands for.
bool CanTouchBattle() {
  const GameScene* scene = BattleSteps::Scene();
  if (!scene || !scene->InputController || !scene->UiHandler) return false;
  const GamePlayInputController& input = *scene->InputController;
  if (!input.TakesTouches()) return false;
  return CanTouchField() || CanTouchCard(*scene->UiHandler, input);
}

}  // namespace

std::vector<Node*> ReachableControls(const Driver& driver) {
  std::vector<Node*> controls = driver.ReachableControls();
  std::erase_if(controls, [](const Node* node) { return IsForDevelopers(*node); });
  return controls;
}

bool CanTouchAnything(const Driver& driver) { return !driver.TouchableControls().empty() || CanTouchBattle(); }

void Monkey::Play(int frames) {
  std::string error;
  const LogListener listener([&](const LogMessage& line) {
    if (IsError(line.Type) && error.empty()) error = line.Condition;
  });
  _untouchableSince.reset();
  for (int played = 0; played < frames;) {
    const std::vector<Node*> controls = ReachableControls(_game);
    WatchTouchable();
    const int pause = _dice.NextInt(1, 2 * kPauseFrames);
    Move(controls);
    _game.Step(pause);
    played += pause;
    if (!error.empty()) Fail(error);

    _blockedSeconds = G::UiManager().CurtainCount() > 0 ? _blockedSeconds + pause * Driver::kFrame : 0;
    if (_blockedSeconds > kMaxBlockedSeconds) Fail("The input stays blocked");
    if (!G::Engine().HasQuit()) continue;
    _game.Launch();
    _untouchableSince.reset();
  }
}

void Monkey::WatchTouchable() {
  if (CanTouchAnything(_game)) return _untouchableSince.reset();
  const float now = G::Time().RealTime();
  if (!_untouchableSince) {
    _untouchableSince = now;
    _movesBeforeUntouchable = _lastMoves;
  }
  if (now - *_untouchableSince <= kMaxUntouchableSeconds) return;
  std::string screen = _game.DescribeScreen();
  if (screen.ends_with('\n')) screen.pop_back();
  Fail(fmt::format("Nothing can be touched. The screen shows:\n{}", screen), _movesBeforeUntouchable);
}

void Monkey::Move(const std::vector<Node*>& controls) {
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

void Monkey::Note(std::string move) {
  _lastMoves.push_back(std::move(move));
  if (_lastMoves.size() > kMovesRemembered) _lastMoves.pop_front();
}

void Monkey::Fail(std::string_view problem, const std::deque<std::string>& moves) {
  throw std::runtime_error(fmt::format("{}\nThe last moves:\n  {}", problem, fmt::join(moves, "\n  ")));
}

}  // namespace velmor
