#pragma once

#include "support/launcher/game_test.h"
#include "support/net/server/test_server.h"

namespace velmor {

// The real client against the test server, which is polled in every frame and outlives each launch. The bundles are the
// packed ones unless a test resets `Options.Bundles`.
class OnlineGameTest : public GameTest, public Referable {
 public:
  server::TestServer Server;
  // What the server makes of each new account.
  SavedPlayer NewPlayer;

  OnlineGameTest();

  // Launches, signs up as a guest, and waits for the main scene or the first lesson.
  void StartOnline(const SavedPlayer& player = {});
  // The server's side of the player who is signed in. A change to its `Uc` arrives as a push.
  server::Account& Account();

 private:
  void OnLaunched() override;
  Task ProcessPolling();

  // Not the application's host, whose tasks end with a session.
  std::optional<TaskHost> _tasks;
};

}  // namespace velmor
