#pragma once

#include <optional>

#include "support/core/temp_folder.h"
#include "support/launcher/game_test.h"
#include "support/net/server/test_server.h"

namespace velmor {

// The real client against the test server, which is polled in every frame and outlives each launch. The bundles are the
// packed ones unless a test resets `Options.Bundles`.
class OnlineGameTest : public GameTest, public Referable {
 private:
  TempFolder _serverFolder;
  std::optional<server::TestServer> _server;

 public:
  // Every reference to it leads to the server that runs now, also after `RestartServer`.
  server::TestServer& Server;
  // What the server makes of each new account.
  SavedPlayer NewPlayer;

  OnlineGameTest();

  // Stops the server, as a crash would, and starts it again on the same port. Like the test server's program, it
  // forgets everything but the uids and sign-up numbers that it has handed out.
  void RestartServer();

  // Launches, signs up as a guest, and waits for the main scene or the first lesson.
  void StartOnline(const SavedPlayer& player = {});
  // The server's side of the player who is signed in. A change to its `Uc` arrives as a push.
  server::Account& Account();

 private:
  server::TestServer& StartServer(uint16_t port);
  void OnLaunched() override;
  Task ProcessPolling();

  // Not the application's host, whose tasks end with a session.
  std::optional<TaskHost> _tasks;
};

}  // namespace velmor
