#pragma once

#include "platform/accounts/managers/sp_manager.h"
#include "platform/clients/facebook_client.h"

namespace velmor {

// The Facebook account. The client may come up already logged in from an earlier run, and the game's time stands still
// while one of its screens is showing. A load reports as soon as the texts are there; the pictures follow.
class FacebookSPManager : public SPManager {
 public:
  using FriendList = FacebookClient::FriendList;

  explicit FacebookSPManager(FacebookClient& client);

  int LeftNumOfFriendProfileImageToLoad = 0;
  int LeftNumOfInvitableFriendProfileImageToLoad = 0;

  void Init() override;
  void Login(const std::vector<std::string>& permissions, Callback callback) override;
  void Logout() override;
  void LoadUserData(Callback callback) override;
  void PostImage(const std::string& caption, SpritePtr image, Callback callback) override;
  void PostText(const std::string& message, Callback callback) override;
  void LoadInvitableFriendData(int limit, Callback callback) override;
  void LoadFriendData(int limit, Callback callback) override;

  std::vector<FacebookClient::User> Friends(FriendList list = FriendList::Playing) const;
  std::vector<std::string> FriendsID(FriendList list = FriendList::Playing) const;
  SpritePtr GetFriendProfileImage(const std::string& id, FriendList list = FriendList::Playing) const;
  bool CheckLoginPermission(const std::string& permission) const;
  std::string ToString() const;

 private:
  bool RefreshLoggedIn();
  void TakeToken();
  // Notes the result's error, if it has one.
  bool Check(const FacebookClient::Result& result);
  void OnInitCompleted();
  void OnFocusChanged(bool focus);
  void OnLoginCompleted(const FacebookClient::Result& result);
  void TakeUserData();
  void LoadFriendList(FriendList list, int limit, Callback callback);
  void LoadFriendPictures(FriendList list);
  int& PicturesLeft(FriendList list);

  FacebookClient& _client;
  std::optional<float> _timeScaleBeforeFocusedOut;
};

}  // namespace velmor
