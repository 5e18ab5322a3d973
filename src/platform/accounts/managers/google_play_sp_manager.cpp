/*
 * Reads the player's account, token, picture and friends from the Play Games session, and hands
 * posts to the system's share sheet. Whether the player is logged in follows from the session's
 * token and not from `AccessToken`, which is a copy taken when a token arrives. So after `Logout`
 * the next refresh finds the player logged in again for as long as the session holds a token.
 */
#include "platform/accounts/managers/google_play_sp_manager.h"

namespace velmor {
namespace {

using enum ServicePlatform::Error;
using Status = PlayGamesClient::Status;

constexpr char kSharePackage[] = "com.google.android.apps.plus";

}  // namespace

GooglePlaySPManager::GooglePlaySPManager(PlayGamesClient& client, SystemDialogs& dialogs)
    : GameServiceSPManager(ServicePlatformKind::GooglePlay, "GooglePlaySPManager"),
      _client(client),
      _dialogs(dialogs) {}

void GooglePlaySPManager::Login(const std::vector<std::string>&, Callback callback) {
  Error = SUCCESS;
  // Handles a token that the session already holds as well as one that is still to be loaded, so
  // both fill in the identity and report in the same way.
  const WeakCallback onToken(this, [this, callback](const std::string& token) {
    OnOAuthTokenLoaded(token);
    if (!IsLoggedIn) Error = UNKNOWN;
    Report(callback, IsLoggedIn);
  });
  if (RefreshLoggedIn()) return onToken(LoadedToken());
  _client.LoadToken(onToken);
}

void GooglePlaySPManager::OnOAuthTokenLoaded(const std::string& token) {
  IsLoggedIn = !token.empty();
  // An empty token changes only the flag; token, e-mail and identity keep their previous values.
  if (!IsLoggedIn) return;
  AccessToken = token;
  Email = _client.CurrentAccount();
  // The account can be there before the player is; `ID` and `FirstName` then stay as they are.
  if (const PlayGamesClient::Player* player = _client.LocalPlayer()) {
    ID = player->Id;
    FirstName = player->Name;
  }
}

void GooglePlaySPManager::LoadUserData(Callback callback) {
  const PlayGamesClient::Player* player = _client.LocalPlayer();
  if (!RefreshLoggedIn() || !player) return Report(callback, false);
  const auto onPicture = ExpectProfileImage(std::move(callback));
  if (player->Picture) return onPicture(player->Picture);
  _client.LoadPicture(player->Id, onPicture);
}

void GooglePlaySPManager::PostImage(const std::string& caption, SpritePtr image, Callback) {
  _dialogs.ShowShareSheet({.Caption = caption, .Image = std::move(image), .Package = kSharePackage});
}

void GooglePlaySPManager::PostText(const std::string& message, Callback) {
  _dialogs.ShowShareSheet({.Message = message, .Package = kSharePackage});
}

void GooglePlaySPManager::LoadFriendData(int, Callback callback) {
  if (!RefreshLoggedIn()) return Report(callback, false);
  _client.LoadFriends(WeakCallback(this, [this, callback](Status status) {
    SetGPError(status);
    if (status == Status::Ok) LoadFriendPictures();
    Report(callback, status == Status::Ok);
  }));
}

void GooglePlaySPManager::LoadFriendPictures() {
  LeftNumOfFriendProfileImageToLoad = 0;
  for (const PlayGamesClient::Player& player : _client.Friends()) {
    // The player's own entry is left out by `ID`, which `OnOAuthTokenLoaded` has set. The argument
    // is evaluated before the call, so each picture is counted before its request starts: 8
    // entries, with the player's own and 3 that have pictures, make 4.
    if (player.Id != ID && !player.Picture) _client.LoadPicture(player.Id, ExpectFriendImage());
  }
}

std::vector<std::string> GooglePlaySPManager::FriendsID() const {
  std::vector<std::string> ids;
  for (const PlayGamesClient::Player& player : _client.Friends()) ids.push_back(player.Id);
  return ids;
}

void GooglePlaySPManager::SetGPError(Status status) {
  switch (status) {
    case Status::Ok:
      Error = SUCCESS;
      break;
    case Status::Interrupted:
      Error = INTERRUPTED;
      break;
    case Status::Timeout:
      Error = TIMEOUT;
      break;
    case Status::NetworkErrorStaleData:
    case Status::NetworkErrorNoData:
    case Status::NetworkErrorOperationDeferred:
    // All four network states become one error, stale data included, so `LoadFriendData` reports
    // failure for it and requests no pictures.
    case Status::NetworkErrorOperationFailed:
      Error = NETWORK_ERROR;
      break;
    default:
      Error = UNKNOWN;
  }
}

}  // namespace velmor
