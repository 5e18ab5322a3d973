/*
 * Runs the client against a server held in an optional, which answers web requests directly and is
 * polled once a frame by a task. `Server` refers into that optional, so a restart has to build the
 * new server in the same place.
 */
#include "support/launcher/online_game_test.h"

#include "engine/scene/engine.h"

namespace velmor {

namespace {

constexpr const char* kLedger = "ledger.json";

}  // namespace

OnlineGameTest::OnlineGameTest() : Server(StartServer(0)) {
  Options.ServerUrl = Server.BaseUrl;
  Options.Bundles = AssetBundleLoadingType::FromLocal;
  Web.Handler = [this](const HttpRequest& request) { return Server.AnswerWeb(request); };
}

void OnlineGameTest::RestartServer() {
  // The port must be read before the reset destroys the server that knows it.
  const uint16_t port = Server.Port();
  _server.reset();
  StartServer(port);
}

server::TestServer& OnlineGameTest::StartServer(uint16_t port) {
  // The handler is added to each new server, and reads `NewPlayer` only when an account is
  // created.
  server::TestServer& server = _server.emplace(server::Tables::Own, port, _serverFolder / kLedger);
  server.AccountCreated.Add(this, [this](server::Account& account) { NewPlayer.ApplyTo(account.Uc); });
  return server;
}

void OnlineGameTest::StartOnline(const SavedPlayer& player) {
  NewPlayer = player;
  Launch();
  WaitForFirstScene();
}

server::Account& OnlineGameTest::Account() {
  server::Account* account = Server.FindAccount(G::Uid());
  if (!account) throw std::logic_error("Nobody is signed in.");
  return *account;
}

// Each launch replaces the task host, so polling starts anew on the current engine's tasks.
void OnlineGameTest::OnLaunched() { _tasks.emplace(G::Engine().Tasks()).Start(ProcessPolling()); }

Task OnlineGameTest::ProcessPolling() {
  for (;;) {
    co_await NextFrame{};
    Server.Poll();
  }
}

}  // namespace velmor
