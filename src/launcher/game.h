// The whole client as one object. It creates every long-lived service in order, connects them, and destroys them in
// reverse. The login scene comes with the first frame, whether that is from `Run` or from `G::Engine().Step`.
#pragma once

#include <memory>

#include "launcher/game_options.h"

namespace velmor {

class Game {
 public:
  // Throws, with one line fit for the player, when the content, the display or the data folder cannot be had.
  explicit Game(const GameOptions& options);
  ~Game();

  // Until the player quits.
  void Run();

 private:
  struct Services;

  std::unique_ptr<Services> _services;
};

}  // namespace velmor
