// Taps, drags, types and presses back at random through the whole client, and starts it again when it quits. The same
// seed does the same things.
#pragma once

#include <deque>
#include <optional>

#include "support/launcher/game_test.h"

namespace velmor {

// `Driver::ReachableControls` less the developer's tools.
std::vector<Node*> ReachableControls(const Driver& driver);
// Whether a player could touch anything but the goods bar: one of `Driver::TouchableControls`, or in a battle that
// takes touches, a card of the hand or the field.
bool CanTouchAnything(const Driver& driver);

class Monkey {
 public:
  // The game must be running.
  Monkey(GameTest& game, int seed) : _game(game), _dice(seed) {}

  // Throws at a logged error, while the input stays blocked, or when nothing could be touched for too long. The message
  // ends with the last moves, or with those that led to a screen with nothing to touch.
  void Play(int frames);

 private:
  void Move(const std::vector<Node*>& controls);
  // Fails once nothing on the screen could be touched for too long.
  void WatchTouchable();
  Vec2 AnyPoint() { return {_dice.NextFloat(0, 1280), _dice.NextFloat(0, 720)}; }
  void Note(std::string move);
  [[noreturn]] void Fail(std::string_view problem) const { Fail(problem, _lastMoves); }
  [[noreturn]] static void Fail(std::string_view problem, const std::deque<std::string>& moves);

  GameTest& _game;
  Random _dice;
  std::deque<std::string> _lastMoves;
  float _blockedSeconds = 0;
  // On the game's clock, which starts again with each launch.
  std::optional<float> _untouchableSince;
  std::deque<std::string> _movesBeforeUntouchable;
};

}  // namespace velmor
