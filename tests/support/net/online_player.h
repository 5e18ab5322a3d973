#pragma once

#include "net/net_services.h"
#include "support/engine/test_engine.h"
#include "support/net/hosted_server.h"

namespace velmor {

// The whole layer, with a server that plays by the installed tables, for tests that do without the login scene. It
// needs what `OfflinePlayer` needs, and a `FakeClock` if anything is to time out. It steps the session every frame.
class OnlinePlayer : public Referable {
 public:
  // Not connected yet. Script `Server` and edit `Account().Uc` first.
  explicit OnlinePlayer(TestEngine& engine);

  HostedServer Server;

  // The server's side of this player. An edit after the login arrives as a push.
  server::Account& Account() { return Server.FindOrCreateAccount(kAuthToken); }

  // Starts a new session without waiting for it.
  Communicator& Connect();
  // Connects, signs in and registers the handlers of user changes, guild changes and rooms.
  Communicator& LogIn();

 private:
  static constexpr const char* kAuthToken = "the player";

  Task ProcessUpdates();

  TestEngine& _engine;
  Service<PlayerState> _player;
  NetServices _services;
  TaskHost _tasks;
};

}  // namespace velmor
