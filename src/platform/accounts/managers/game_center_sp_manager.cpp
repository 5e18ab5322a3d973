/*
 * Signs the player in with an identity signature from Game Center and loads the player's photo and
 * friends. `Login` asks for the signature, packs it with the player's data into `AccessToken`, and
 * lets `OnOAuthTokenLoaded` derive the login state and identity from that text. The base class
 * reads the same `AccessToken` back as the loaded token, so a login lasts until `Logout` clears
 * it. Friend photos may take two steps, first the player and then the photo.
 */
#include "platform/accounts/managers/game_center_sp_manager.h"

#include <fmt/format.h>

#include "core/events/signal.h"
#include "platform/platform_settings.h"

namespace velmor {
namespace {

using Player = GameCenterClient::Player;
using Signature = GameCenterClient::IdentitySignature;

// Seven fields, separated by tabs, whose order is part of the format. Salt and signature are
// binary, and Base64 keeps stray tabs and zero bytes out of the text.
std::string MakeToken(const Player& player, const Signature& signature) {
  return fmt::format("{0}\t{1}\t{2}\t{3}\t{4}\t{5}\t{6}", signature.PublicKeyUrl, player.Id, player.Alias,
                     G::PlatformSettings().BundleIdentifier, signature.TimeStamp, ToBase64(signature.Salt),
                     ToBase64(signature.Signature));
}

}  // namespace

GameCenterSPManager::GameCenterSPManager(GameCenterClient& client)
    : GameServiceSPManager(ServicePlatformKind::GameCenter, "GameCenterSPManager"), _client(client) {}

void GameCenterSPManager::Login(const std::vector<std::string>&, Callback callback) {
  Error = ServicePlatform::Error::SUCCESS;
  // A token that is already held is reused, without asking for a new signature.
  if (RefreshLoggedIn()) return Report(callback, true);
  _client.RetrieveSignature(WeakCallback(this, [this, callback](const std::optional<Signature>& signature) {
    OnPlayerSignatureRetrieve(signature);
    Report(callback, IsLoggedIn);
  }));
}

void GameCenterSPManager::OnPlayerSignatureRetrieve(const std::optional<Signature>& signature) {
  const Player* player = _client.LocalPlayer();
  // If either the signature or the player is missing, the token is empty, which logs the player
  // out in the next call and ends in UNKNOWN.
  AccessToken = signature && player ? MakeToken(*player, *signature) : "";
  OnOAuthTokenLoaded(AccessToken);
  if (!IsLoggedIn) Error = ServicePlatform::Error::UNKNOWN;
}

void GameCenterSPManager::OnOAuthTokenLoaded(const std::string& token) {
  IsLoggedIn = !token.empty();
  const Player* player = IsLoggedIn ? _client.LocalPlayer() : nullptr;
  ID = player ? player->Id : "";
  Email.clear();
  UserName = player ? player->DisplayName : "";
}

void GameCenterSPManager::LoadUserData(Callback callback) {
  const Player* player = _client.LocalPlayer();
  if (!RefreshLoggedIn() || !player) return Report(callback, false);
  // One handler serves both ways, so a photo that is already there is stored and reported just
  // like a loaded one.
  const auto onPhoto = ExpectProfileImage(std::move(callback));
  if (player->Photo) return onPhoto(player->Photo);
  _client.LoadPhoto(player->Id, onPhoto);
}

void GameCenterSPManager::LoadFriendData(int, Callback callback) {
  if (!RefreshLoggedIn()) return Report(callback, false);
  _client.RetrieveFriends(WeakCallback(this, [this, callback](int errorCode) {
    Error = static_cast<ServicePlatform::Error>(errorCode);
    if (errorCode == 0) {
      // Must come before the loop, in which `LoadFriendPhoto` counts up through
      // `ExpectFriendImage`.
      LeftNumOfFriendProfileImageToLoad = 0;
      for (const std::string& id : _client.FriendIds()) LoadFriendPhoto(id);
    }
    Report(callback, errorCode == 0);
  }));
}

void GameCenterSPManager::LoadFriendPhoto(const std::string& id) {
  const Player* known = _client.FindPlayer(id);
  if (known && known->Photo) return;
  // The capture calls `ExpectFriendImage` as the handler is built, so a friend is counted before
  // the player is even looked up. Of 10 ids, 4 with photos, 6 are counted.
  const WeakCallback onPlayer(this, [this, onPhoto = ExpectFriendImage()](const Player* player) {
    if (player) return _client.LoadPhoto(player->Id, onPhoto);
    Error = ServicePlatform::Error::UNKNOWN;
  });
  if (known) return onPlayer(known);
  _client.LoadPlayer(id, onPlayer);
}

}  // namespace velmor
