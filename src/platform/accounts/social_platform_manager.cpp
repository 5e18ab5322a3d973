/*
 * Signs the player in by one path for guests and platform accounts, and builds the check of linked
 * accounts on it. ProcessAuthenticate lets one attempt run at a time, picks the routine by type
 * and makes a failed result even of an attempt that broke off. The check then asks the server
 * about each token that the sign-in gave. Loading friends works through _friendState, which a
 * platform callback settles while a coroutine waits on it.
 */
#include "platform/accounts/social_platform_manager.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "net/requests/request_channel.h"
#include "platform/accounts/account_requests.h"
#include "platform/accounts/managers/facebook_sp_manager.h"
#include "platform/accounts/managers/sp_manager_factory.h"
#include "platform/accounts/sign_in.h"
#include "platform/game_service/game_service_manager.h"
#include "platform/platform_settings.h"
#include "protocol/messages/account.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("SocialAuthManager");

ValueTask<AuthenticationResult> NotSupported(AuthType type) {
  co_return AuthenticationResult{.Error = fmt::format("AuthType: {} not supported", EnumName(type))};
}

// Hands back the chosen routine's own task and waits for nothing. The guest comes first because it
// has no manager and would otherwise end in NotSupported. A type that has a manager and is neither
// Google nor GameCenter goes to Facebook, so a new platform needs its own line before the last.
ValueTask<AuthenticationResult> SignIn(AuthType type, SPManager* manager) {
  if (type == AuthType::Guest) return ProcessAuthenticateGuest();
  if (!manager) return NotSupported(type);
  if (type == AuthType::Google) return ProcessAuthenticateGooglePlay(*manager);
  if (type == AuthType::GameCenter) return ProcessAuthenticateGameCenter(*manager);
  return ProcessAuthenticateFacebook(*manager);
}

// May be null, so test it before use. The cast relies on the factory giving this kind a
// FacebookSPManager.
FacebookSPManager* Facebook() {
  return static_cast<FacebookSPManager*>(G::SPManagerFactory().GetSPManager(ServicePlatformKind::Facebook));
}

}  // namespace

void SocialPlatformManager::InstantiateSpManagers() {
  using Kind = ServicePlatformKind;
  for (const Kind kind : {Kind::Facebook, Kind::GooglePlay, Kind::GameCenter}) {
    if (G::PlatformSettings().IsServicePlatformEnabled(kind)) G::SPManagerFactory().GetSPManager(kind);
  }
}

SPManager* SocialPlatformManager::GetSpManagerByAuthType(AuthType type) const {
  return G::SPManagerFactory().GetSPManager(ToServicePlatformKind(type));
}

ValueTask<AuthenticationResult> SocialPlatformManager::ProcessAuthenticate(AuthType type, bool setSocialIcon,
                                                                           bool quiet) {
  if (_ongoingAuthentication.IsRunning()) co_return AuthenticationResult{};
  const auto signIn = SignIn(type, GetSpManagerByAuthType(type));
  // Nothing is awaited between the check above and this line, so two callers cannot both get past
  // it.
  _ongoingAuthentication = signIn;
  const AuthenticationResult result =
      (co_await signIn).value_or(AuthenticationResult{.AuthType = type, .Error = "Error: the attempt broke off"});

  if (result.IsSucceeded) {
    if (setSocialIcon) G::EventSystem().Trigger(SocialPlayerIconChangeEvent{});
    co_return result;
  }
  kLog.Warn("Process Authenticate Error occured : [{}] {}", EnumName(type), result.Error);
  if (!quiet) co_await ShowLoginFailedBox();
  co_return result;
}

Task SocialPlatformManager::ShowLoginFailedBox() {
  co_await G::UiManager().ShowMessageBox(MessageCaption::LoginFailed, Nls::Str(ResultCode::AuthenticationFail),
                                         QuestionType::Ok);
}

Task SocialPlatformManager::VerifyConnectedAuthTypeList() {
  const AuthType iconType = LoadIconAuthType();
  std::vector<AuthType> invalid;
  // Walks a copy, since each check waits and the list may change meanwhile.
  for (const AuthType type : std::vector(ConnectedAuthTypes())) {
    // An empty answer, from a check that broke off, does not equal false, so that link stays.
    if (co_await VerifyAuthType(type, type == iconType) == false) invalid.push_back(type);
  }
  for (const AuthType type : invalid) RemoveConnectedAuthType(ToServicePlatformKind(type));
}

ValueTask<bool> SocialPlatformManager::VerifyAuthType(AuthType type, bool setSocialIcon) {
  const auto result = co_await ProcessAuthenticate(type, setSocialIcon, /*quiet=*/true);
  if (!result || !result->IsSucceeded) co_return false;

  const CallPtr call = G::ChannelSend(PqVerifyAuth{type, result->AuthToken});
  co_await call;
  // A request that never arrived says nothing about the account.
  if (call->Succeeded() || call->Reply.Code == ResultCode::ClientSendFail) co_return true;
  if (SPManager* manager = GetSpManagerByAuthType(type)) manager->Logout();
  co_return false;
}

void SocialPlatformManager::Logout(AuthType type) {
  SPManager* manager = GetSpManagerByAuthType(type);
  if (!manager) return;
  if (manager->IsLoggedIn) {
    manager->Logout();
    RemoveConnectedAuthType(manager->Kind);
  }
  // Done even when the manager was not logged in: these two types sign in to the game service
  // first, which can succeed although the manager's own login fails.
  if (type == AuthType::Google || type == AuthType::GameCenter) G::GameServiceManager().LogoutGameService();
}

void SocialPlatformManager::LogForEglBadNativeWindow(std::string_view caller, AuthType type) const {
  kLog.Info("LogForEglBadNativeWindow. Caller={}, AuthType={})", caller, EnumName(type));
}

Task SocialPlatformManager::ProcessLoadFacebookAuthFriendList(bool force) {
  if (IsAuthFriendProcessing() || (IsAuthFriendCompleted() && !force) || !Facebook()) co_return;
  co_await ProcessLoadFriendData();
  const std::vector<FacebookClient::User> friends = Facebook()->Friends();
  if (friends.empty()) co_return;

  const auto uids = co_await LoginTaskProcessor::ProcessGetUidsByAuthIds(AuthType::Facebook, Facebook()->FriendsID());
  if (!uids || uids->empty()) co_return;
  // Cleared only now, so a failed or empty answer leaves the earlier map in place. Friends without
  // a uid are left out: of a, b and c with uids for a and c, two enter.
  AuthFriendMap.clear();
  for (const FacebookClient::User& user : friends) {
    if (uids->contains(user.Id)) AuthFriendMap[user.Id] = {user.UserName, user.PictureUrl, uids->at(user.Id)};
  }
}

Task SocialPlatformManager::ProcessLoadFriendData() {
  if (!Facebook()->IsLoggedIn) co_return;
  // Set before the call, because a callback that came at once would otherwise have its outcome
  // overwritten, and the wait below would not end.
  _friendState = AuthFriendProcessState::Processing;
  // The callback settles the state, since the page that waits here may be closed first.
  Facebook()->LoadFriendData(kMaxFriends, WeakCallback(this, [this](bool succeeded) {
                               // A failure goes back to None, so the next unforced call tries
                               // again.
                               _friendState =
                                   succeeded ? AuthFriendProcessState::Complete : AuthFriendProcessState::None;
                             }));
  co_await WaitWhile{[this] { return IsAuthFriendProcessing(); }};
}

std::string SocialPlatformManager::GetFacebookPictureUrl(const std::string& facebookUserId) const {
  const std::string& graphUrl = G::PlatformSettings().FacebookGraphUrl;
  // The id comes from another player's profile, and must not steer the request elsewhere.
  const bool isId = std::ranges::all_of(facebookUserId, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  // An empty id needs its own test, since all_of holds for an empty string. The id 12_34 gives a
  // URL that ends in /12_34/picture, while 12/34 gives an empty string.
  if (graphUrl.empty() || facebookUserId.empty() || !isId) return {};
  return fmt::format("{}/{}/picture", graphUrl, facebookUserId);
}

SpritePtr SocialPlatformManager::GetFaceBookProfileSprite(const std::string& url) const {
  const auto found = _facebookProfileSprites.find(url);
  return found == _facebookProfileSprites.end() ? nullptr : found->second;
}

void SocialPlatformManager::SetFaceBookProfileSprite(const std::string& url, SpritePtr sprite) {
  // Null pictures are not stored, so null from the getter means that there is none for that URL.
  if (!url.empty() && sprite) _facebookProfileSprites[url] = std::move(sprite);
}

SpritePtr SocialPlatformManager::CreateSpriteFromProfileImage(AuthType type) const {
  const SPManager* manager = GetSpManagerByAuthType(type);
  return manager && manager->IsLoggedIn ? manager->ProfileImage : nullptr;
}

SpritePtr SocialPlatformManager::SocialPlayerIcon() const {
  return IsIconTiedToFacebook() && Facebook() ? Facebook()->ProfileImage : nullptr;
}

}  // namespace velmor
