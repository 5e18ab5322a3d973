// The one way to prove who the player is, as a guest or with a platform account, and the keeper of the accounts that
// are linked. It also knows which of the player's Facebook friends play, and holds their pictures.
//
//   const auto result = co_await G::SocialPlatformManager().ProcessAuthenticate(AuthType::Guest, true, false);
//   if (result && result->IsSucceeded) Login(result->AuthToken);
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/records/ordered_map.h"
#include "core/service.h"
#include "core/tasks/task.h"
#include "platform/accounts/linked_accounts.h"
#include "platform/accounts/managers/sp_manager.h"
#include "ui/display/images.h"

namespace velmor {

// The player's icon may show another picture now.
struct SocialPlayerIconChangeEvent {};

class SocialPlatformManager : public LinkedAccounts, public SocialPictures, public Referable {
 public:
  static constexpr int kMaxFriends = 30;

  // By Facebook id.
  OrderedMap<std::string, AuthFriendInfo> AuthFriendMap;

  // Creates the managers of the platforms that the build enables, so that they can sign in by themselves.
  void InstantiateSpManagers();
  // Null for a guest, and for a platform that this device does not have.
  SPManager* GetSpManagerByAuthType(AuthType type) const;
  // Whether signing in this way is worth trying. On a desktop only a guest is.
  bool IsAvailable(AuthType type) const { return type == AuthType::Guest || GetSpManagerByAuthType(type); }

  // Unless `quiet`, a failure shows a box and waits for it. While another attempt runs, it fails with no `Error`.
  ValueTask<AuthenticationResult> ProcessAuthenticate(AuthType type, bool setSocialIcon, bool quiet);
  // That box, for a caller that was quiet only to pick the moment.
  Task ShowLoginFailedBox();
  // Signs in to every linked account again and asks the server about it. Those that fail are unlinked.
  Task VerifyConnectedAuthTypeList();
  // Signs the platform account out and unlinks it.
  void Logout(AuthType type);
  // Written just before a platform opens its own screen, which some graphics drivers do not survive.
  void LogForEglBadNativeWindow(std::string_view caller, AuthType type) const;

  // Fills `AuthFriendMap`; once it has, only when forced.
  Task ProcessLoadFacebookAuthFriendList(bool force);
  bool IsAuthFriendProcessing() const { return _friendState == AuthFriendProcessState::Processing; }
  bool IsAuthFriendCompleted() const { return _friendState == AuthFriendProcessState::Complete; }

  bool IsIconTiedToFacebook() const override { return LoadIconAuthType() == AuthType::Facebook; }
  std::string GetFacebookPictureUrl(const std::string& facebookUserId) const override;
  SpritePtr GetFaceBookProfileSprite(const std::string& url) const override;
  void SetFaceBookProfileSprite(const std::string& url, SpritePtr sprite) override;
  // Null unless that account is signed in and its picture has arrived.
  SpritePtr CreateSpriteFromProfileImage(AuthType type) const;
  // The player's own Facebook picture, when that is their icon and it has arrived.
  SpritePtr SocialPlayerIcon() const override;

 private:
  enum class AuthFriendProcessState { None, Processing, Complete };

  // False when the link has to go.
  ValueTask<bool> VerifyAuthType(AuthType type, bool setSocialIcon);
  Task ProcessLoadFriendData();

  Task _ongoingAuthentication;
  AuthFriendProcessState _friendState = AuthFriendProcessState::None;
  std::map<std::string, SpritePtr> _facebookProfileSprites;
};

namespace G {
inline velmor::SocialPlatformManager& SocialPlatformManager() {
  return Installed<velmor::SocialPlatformManager>::Get();
}
inline const OrderedMap<std::string, AuthFriendInfo>& AuthFriendMap() { return SocialPlatformManager().AuthFriendMap; }
inline SpritePtr SocialPlayerIcon() { return SocialPlatformManager().SocialPlayerIcon(); }
}  // namespace G

}  // namespace velmor
