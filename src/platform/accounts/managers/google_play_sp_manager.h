#pragma once

#include "platform/accounts/managers/game_service_sp_manager.h"
#include "platform/clients/play_games_client.h"
#include "platform/clients/system_clients.h"

namespace velmor {

// The Google account of the Play Games session; its token is the session's OAuth token. Posts go to the system's share
// sheet, which tells nothing back, so their callbacks never run.
class GooglePlaySPManager : public GameServiceSPManager {
 public:
  GooglePlaySPManager(PlayGamesClient& client, SystemDialogs& dialogs);

  void Login(const std::vector<std::string>& permissions, Callback callback) override;
  void LoadUserData(Callback callback) override;
  void PostImage(const std::string& caption, SpritePtr image, Callback callback) override;
  void PostText(const std::string& message, Callback callback) override;
  void LoadFriendData(int limit, Callback callback) override;

  std::vector<std::string> FriendsID() const;

 private:
  bool HasAccount() const override { return !_client.CurrentAccount().empty(); }
  std::string LoadedToken() const override { return _client.LoadedToken(); }
  void OnOAuthTokenLoaded(const std::string& token) override;
  void LoadFriendPictures();
  void SetGPError(PlayGamesClient::Status status);

  PlayGamesClient& _client;
  SystemDialogs& _dialogs;
};

}  // namespace velmor
