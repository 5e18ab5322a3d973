#pragma once

#include "platform/accounts/managers/game_service_sp_manager.h"
#include "platform/clients/game_center_client.h"

namespace velmor {

// The Game Center player. There is no token to be had, so one is made of an identity signature and all that the game
// server needs to check it. Posting is not supported, and never calls back.
class GameCenterSPManager : public GameServiceSPManager {
 public:
  explicit GameCenterSPManager(GameCenterClient& client);

  void Login(const std::vector<std::string>& permissions, Callback callback) override;
  void LoadUserData(Callback callback) override;
  void PostImage(const std::string&, SpritePtr, Callback) override { WarnUnsupported("PostImage"); }
  void PostText(const std::string&, Callback) override { WarnUnsupported("PostText"); }
  void LoadFriendData(int limit, Callback callback) override;

  std::vector<std::string> FriendsID() const { return _client.FriendIds(); }

 private:
  bool HasAccount() const override { return _client.LocalPlayer() != nullptr; }
  std::string LoadedToken() const override { return AccessToken; }
  void OnOAuthTokenLoaded(const std::string& token) override;
  void OnPlayerSignatureRetrieve(const std::optional<GameCenterClient::IdentitySignature>& signature);
  void LoadFriendPhoto(const std::string& id);

  GameCenterClient& _client;
};

}  // namespace velmor
