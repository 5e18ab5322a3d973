/*
 * Runs the player's Facebook account on top of a callback-based client: start-up, login, user
 * data, posts and friend lists. The client's current token decides whether the player is logged
 * in; the loads and posts refresh `IsLoggedIn` from it first and report failure at once when there
 * is none. A session found during `Init` is taken over with its token and user data. Results of
 * later requests pass through `Check`, which turns error text into `Error` and `ErrorMessage`
 * before the callback hears of them. Friend pictures are requested once their list has arrived,
 * and a counter for each list tells how many are still due.
 */
#include "platform/accounts/managers/facebook_sp_manager.h"

#include "core/text/format.h"
#include "core/text/strings.h"
#include "core/time/frame_time.h"
#include "platform/analytics/services/facebook_analytics_service.h"

namespace velmor {
namespace {

using enum ServicePlatform::Error;

constexpr int kApplicationIndex = 1;

// The client gives its errors as text only.
ServicePlatform::Error ErrorFromText(std::string_view text) {
  // Lowering the text first lets lower-case needles match any casing. The order matters for a text
  // with both words: "User not authed: null" gives USER_CANCELED, while "Null reference" gives
  // SYSTEM_ERROR.
  const std::string lowered = ToLowerAscii(text);
  if (Contains(lowered, "authed")) return USER_CANCELED;
  return Contains(lowered, "null") ? SYSTEM_ERROR : UNKNOWN;
}

}  // namespace

FacebookSPManager::FacebookSPManager(FacebookClient& client)
    : SPManager(ServicePlatformKind::Facebook, "FacebookSPManager"), _client(client) {
  _client.FocusChanged.Add(this, &FacebookSPManager::OnFocusChanged);
}

void FacebookSPManager::Init() {
  Error = SUCCESS;
  // A client that is already up skips the selection and the start, and completes within this call.
  if (_client.IsInitialized()) return OnInitCompleted();
  IsInited = false;
  _client.SelectApplication(kApplicationIndex);
  _client.Initialize(WeakCallback(this, &FacebookSPManager::OnInitCompleted));
}

void FacebookSPManager::OnInitCompleted() {
  // Asks the client again, because the completion callback carries no result and may also follow a
  // failed start.
  IsInited = _client.IsInitialized();
  if (!IsInited) {
    Error = SERVICE_ERROR;
    return;
  }
  // Without a token the manager still counts as initialised; the player just has to go through
  // `Login`. The empty callback is fine, as `Report` skips it.
  if (RefreshLoggedIn()) {
    TakeToken();
    LoadUserData({});
  }
  FacebookAnalyticsService::ActivateApp(_client);
}

void FacebookSPManager::OnFocusChanged(bool focus) {
  float& timeScale = G::Time().TimeScale;
  // The optional is both the saved scale and the mark that the game is paused. With a scale of
  // 1.5, losing focus saves 1.5 and sets 0; a second loss is ignored, or it would save the 0 and
  // the game would never resume. Regaining focus restores 1.5 and empties the optional, so a
  // repeated gain changes nothing.
  if (!focus && !_timeScaleBeforeFocusedOut) {
    _timeScaleBeforeFocusedOut = std::exchange(timeScale, 0.0f);
  } else if (focus && _timeScaleBeforeFocusedOut) {
    timeScale = std::exchange(_timeScaleBeforeFocusedOut, std::nullopt).value_or(timeScale);
  }
}

void FacebookSPManager::Login(const std::vector<std::string>& permissions, Callback callback) {
  Error = SUCCESS;
  const auto isGranted = [this](const std::string& permission) { return CheckLoginPermission(permission); };
  // An empty permission list passes `all_of`, so any token is enough then. A logged-in player who
  // lacks one of the permissions goes through the client's login again.
  if (RefreshLoggedIn() && std::ranges::all_of(permissions, isGranted)) {
    TakeToken();
    return Report(callback, true);
  }
  _client.Login(permissions, WeakCallback(this, [this, callback](const FacebookClient::Result& result) {
                  OnLoginCompleted(result);
                  Report(callback, IsLoggedIn);
                }));
}

void FacebookSPManager::OnLoginCompleted(const FacebookClient::Result& result) {
  // Comes before the error check, so that `IsLoggedIn` matches the client's token on the early
  // return too; `Login` reports that flag.
  RefreshLoggedIn();
  if (!Check(result)) return;
  // Tested before the raw data, so that a cancelled login without data counts as cancelled and not
  // as UNKNOWN.
  if (result.IsCancelled) {
    Error = USER_CANCELED;
    ErrorMessage = "user canceled";
  } else if (result.RawData.empty()) {
    Error = UNKNOWN;
    ErrorMessage = "no rawdata";
  } else {
    TakeToken();
  }
}

void FacebookSPManager::Logout() {
  // With no token, only `IsLoggedIn` is brought up to date; `AccessToken` and `Error` keep their
  // values.
  if (!RefreshLoggedIn()) return;
  _client.Logout();
  IsLoggedIn = false;
  AccessToken.clear();
  Error = SUCCESS;
}

void FacebookSPManager::LoadUserData(Callback callback) {
  if (!RefreshLoggedIn()) return Report(callback, false);
  _client.LoadUserData(WeakCallback(this, [this, callback](const FacebookClient::Result& result) {
    const bool succeeded = Check(result);
    if (succeeded) TakeUserData();
    Report(callback, succeeded);
  }));
}

void FacebookSPManager::TakeUserData() {
  // The texts are copied in one go, while `ProfileImage` keeps its previous value until the
  // picture request answers.
  const FacebookClient::User user = _client.UserInfo();
  UserName = user.UserName;
  FirstName = user.FirstName;
  LastName = user.LastName;
  Email = user.Email;
  Birthday = user.Birthday;
  Gender = user.Gender;
  Location = user.Location;
  Locale = user.Locale;
  _client.LoadPicture(user.Id, WeakCallback(this, [this](SpritePtr picture) { ProfileImage = std::move(picture); }));
}

void FacebookSPManager::PostImage(const std::string& caption, SpritePtr image, Callback callback) {
  if (!RefreshLoggedIn()) return Report(callback, false);
  _client.Post(caption, std::move(image), WeakCallback(this, [this, callback](const FacebookClient::Result& result) {
                 Report(callback, Check(result));
               }));
}

void FacebookSPManager::PostText(const std::string& message, Callback callback) {
  PostImage(message, nullptr, std::move(callback));
}

void FacebookSPManager::LoadInvitableFriendData(int limit, Callback callback) {
  LoadFriendList(FriendList::Invitable, limit, std::move(callback));
}

void FacebookSPManager::LoadFriendData(int limit, Callback callback) {
  LoadFriendList(FriendList::Playing, limit, std::move(callback));
}

void FacebookSPManager::LoadFriendList(FriendList list, int limit, Callback callback) {
  if (!RefreshLoggedIn()) return Report(callback, false);
  _client.LoadFriends(
      list, limit,
      WeakCallback(this, [this, list, callback = std::move(callback)](const FacebookClient::Result& result) {
        const bool succeeded = Check(result);
        // Set to zero before the new requests are counted, and on a failed load too, so that the
        // count does not keep a remainder of the previous list.
        PicturesLeft(list) = 0;
        if (succeeded) LoadFriendPictures(list);
        Report(callback, succeeded);
      }));
}

void FacebookSPManager::LoadFriendPictures(FriendList list) {
  for (const FacebookClient::User& user : Friends(list)) {
    if (user.Picture) continue;
    // Counted before the request, since a callback that runs at once would otherwise take the
    // count below zero. Of 5 friends, 2 with pictures, 3 are counted. The callback ignores what it
    // gets, so an answer without a picture counts as done too.
    ++PicturesLeft(list);
    _client.LoadPicture(user.Id, WeakCallback(this, [this, list] { --PicturesLeft(list); }));
  }
}

int& FacebookSPManager::PicturesLeft(FriendList list) {
  // Returns a reference, so that callers can reset and count through it. Every list other than
  // `Playing` shares the invitable counter.
  return list == FriendList::Playing ? LeftNumOfFriendProfileImageToLoad : LeftNumOfInvitableFriendProfileImageToLoad;
}

std::vector<FacebookClient::User> FacebookSPManager::Friends(FriendList list) const { return _client.Friends(list); }

std::vector<std::string> FacebookSPManager::FriendsID(FriendList list) const {
  std::vector<std::string> ids;
  for (const FacebookClient::User& user : Friends(list)) ids.push_back(user.Id);
  return ids;
}

SpritePtr FacebookSPManager::GetFriendProfileImage(const std::string& id, FriendList list) const {
  const auto friends = Friends(list);
  const auto found = std::ranges::find(friends, id, &FacebookClient::User::Id);
  // Null means either that the id is not in the list or that its picture has not arrived yet.
  return found == friends.end() ? nullptr : found->Picture;
}

bool FacebookSPManager::CheckLoginPermission(const std::string& permission) const {
  const FacebookClient::Token* token = _client.CurrentToken();
  return token && std::ranges::count(token->Permissions, permission) > 0;
}

std::string FacebookSPManager::ToString() const {
  std::string text = Format("{0}//////////////////////IsInit? {1} , IsLoggedIn: {2}", _className, IsInited, IsLoggedIn);
  if (IsLoggedIn) text += Format("\nID: {0}\nUserName: {1}\nUser data loaded: {2}", ID, UserName, !FirstName.empty());
  return text;
}

// The assignment is intended: it stores the fresh state and returns it, so callers can test and
// update in one step.
bool FacebookSPManager::RefreshLoggedIn() { return IsLoggedIn = _client.CurrentToken() != nullptr; }

void FacebookSPManager::TakeToken() {
  // Without a token the previous `AccessToken` and `ID` stay.
  if (const FacebookClient::Token* token = _client.CurrentToken()) {
    AccessToken = token->Text;
    ID = token->UserId;
  }
}

bool FacebookSPManager::Check(const FacebookClient::Result& result) {
  // A result without error text leaves `Error` and `ErrorMessage` as they were; it does not reset
  // them.
  if (result.Error.empty()) return true;
  ErrorMessage = result.Error;
  Error = ErrorFromText(result.Error);
  return false;
}

}  // namespace velmor
