/*
 * Waits for a game service's account to appear, then marks the manager as initialised and takes
 * over a token that is already there; it also builds the handlers that store or count incoming
 * pictures.
 */
#include "platform/accounts/managers/game_service_sp_manager.h"

#include "core/events/signal.h"
#include "engine/scene/engine.h"

namespace velmor {
namespace {
constexpr float kAccountPollSeconds = 0.1f;
}

GameServiceSPManager::GameServiceSPManager(ServicePlatformKind kind, std::string_view className)
    : SPManager(kind, className), _tasks(G::Engine().Tasks()) {}

void GameServiceSPManager::Init() {
  Error = ServicePlatform::Error::SUCCESS;
  IsInited = false;
  // Ends an earlier wait, so that a repeated `Init` does not leave two of them polling.
  _tasks.StopAll();
  _tasks.Start(WaitForAccount());
}

Task GameServiceSPManager::WaitForAccount() {
  while (!HasAccount()) co_await WaitForSeconds{kAccountPollSeconds};
  IsInited = true;
  // Without a token the manager is initialised but logged out, and `Login` has to fetch one.
  if (RefreshLoggedIn()) OnOAuthTokenLoaded(LoadedToken());
}

void GameServiceSPManager::Logout() {
  Error = ServicePlatform::Error::SUCCESS;
  IsLoggedIn = false;
  AccessToken.clear();
}

std::function<void(SpritePtr)> GameServiceSPManager::ExpectProfileImage(Callback callback) {
  return WeakCallback(this, [this, callback = std::move(callback)](SpritePtr picture) {
    ProfileImage = std::move(picture);
    Report(callback, ProfileImage != nullptr);
  });
}

std::function<void(SpritePtr)> GameServiceSPManager::ExpectFriendImage() {
  // Counts at the call, not on arrival, so call it once for each picture that is really requested.
  ++LeftNumOfFriendProfileImageToLoad;
  return WeakCallback(this, [this] { --LeftNumOfFriendProfileImageToLoad; });
}

}  // namespace velmor
