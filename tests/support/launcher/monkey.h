// Taps, drags, types and presses back at random through the whole client, and starts it again when it quits. The same
// seed does the same things.
#pragma once

#include <deque>

#include "support/launcher/game_test.h"

namespace velmor {

class Monkey {
 public:
  // The game must be running.
  Monkey(GameTest& game, int seed) : _game(game), _dice(seed) {}

  // Throws at a logged error, or when nothing could be touched for too long. The message ends with the last moves.
  void Play(int frames);

 private:
  void Move();
  std::vector<Node*> ReachableControls() const;
  Vec2 AnyPoint() { return {_dice.NextFloat(0, 1280), _dice.NextFloat(0, 720)}; }
  void Note(std::string move);
  [[noreturn]] void Fail(std::string_view problem) const;

  GameTest& _game;
  Random _dice;
  std::deque<std::string> _lastMoves;
  float _blockedSeconds = 0;
};

}  // namespace velmor
