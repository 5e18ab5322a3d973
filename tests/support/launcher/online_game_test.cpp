#include "support/launcher/online_game_test.h"

#include "engine/scene/engine.h"

namespace velmor {

OnlineGameTest::OnlineGameTest() {
  Options.ServerUrl = Server.BaseUrl;
  Options.Bundles = AssetBundleLoadingType::FromLocal;
  Web.Handler = [this](const HttpRequest& request) { return Server.AnswerWeb(request); };
  Server.AccountCreated.Add(this, [this](server::Account& account) { NewPlayer.ApplyTo(account.Uc); });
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

void OnlineGameTest::OnLaunched() { _tasks.emplace(G::Engine().Tasks()).Start(ProcessPolling()); }

Task OnlineGameTest::ProcessPolling() {
  for (;;) {
    co_await NextFrame{};
    Server.Poll();
  }
}

}  // namespace velmor
