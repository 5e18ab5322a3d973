#include "platform/accounts/sign_in.h"

#include "core/log.h"
#include "core/records/json.h"
#include "core/records/json_helper.h"
#include "engine/system/http.h"
#include "engine/system/preferences.h"
#include "net/config/net_settings.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "platform/accounts/authentication_info.h"
#include "platform/accounts/managers/sp_manager.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/await_callback.h"
#include "platform/game_service/game_service_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("SocialAuthManager");
constexpr float kSignUpTimeoutSeconds = 20;

AuthenticationResult Proven(AuthType type, std::string token) {
  return {.IsSucceeded = true, .AuthType = type, .AuthToken = std::move(token)};
}

AuthenticationResult Failed(AuthType type, std::string_view problem, std::string_view detail = {}) {
  return {.AuthType = type, .Error = fmt::format("{}{}", problem, detail)};
}

// Empty unless the answer is a JSON object with a token.
std::string ReadSignUpToken(const std::string& body) {
  try {
    const Json answer = Json::Parse(body);
    if (const Json* name = answer.Find("name"); name && name->IsString())
      kLog.Debug("Signed up as {}", name->AsString());
    return answer.At("token").AsString();
  } catch (const SerializationError&) {
    return {};
  }
}

ValueTask<AuthenticationResult> SignUp(std::string guestAuthUrl) {
  const std::string version = fmt::format("{}.{}", Version::AppVersion, Version::BuildNumber);
  HttpRequest request = HttpRequest::PostForm(guestAuthUrl + "/signup", {{"Version", version}});
  request.TimeoutSeconds = kSignUpTimeoutSeconds;
  const auto transfer = G::Http().Send(std::move(request));
  co_await transfer;
  const HttpResponse& response = transfer->Response();
  if (!response.Succeeded()) co_return Failed(AuthType::Guest, "Error: ", response.Error());

  const std::string token = ReadSignUpToken(response.Body);
  co_return token.empty() ? Failed(AuthType::Guest, "Error: the answer holds no token")
                          : Proven(AuthType::Guest, token);
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
ValueTask<AuthenticationResult> LogIn(SPManager& manager, std::vector<std::string> permissions,
                                      std::string errorPrefix) {
  const AuthType type = ToAuthType(manager.Kind);
  if (!manager.IsLoggedIn || manager.AccessToken.empty()) {
    const auto loggedIn = co_await AwaitCallback<bool>([&](auto done) { manager.Login(permissions, std::move(done)); });
    if (loggedIn != true) co_return Failed(type, errorPrefix, EnumName(manager.Error));
  }
  const AuthenticationResult result = Proven(type, manager.AccessToken);
  if (!manager.ProfileImage) co_await AwaitCallback<bool>([&](auto done) { manager.LoadUserData(std::move(done)); });
  co_return result;
}

// The check forgets, across a wait, what was tested before it.
// NOLINTBEGIN(bugprone-unchecked-optional-access)
// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
ValueTask<AuthenticationResult> LogInThroughGameService(SPManager& manager, std::string errorPrefix) {
  const GameServiceManager& service = G::GameServiceManager();
  if (!service.IsLoggedIn()) {
    co_return Failed(ToAuthType(manager.Kind), "GSManagerStatus: ", EnumName(service.GameServiceState()));
  }
  co_return Passed(co_await LogIn(manager, {}, std::move(errorPrefix)));
}

void ReportFacebookProfile(const SPManager& manager) {
  AnalyticsManager::SetGender(static_cast<Analytics::Gender>(manager.Gender));
  AnalyticsManager::SetBirthYear(manager.Birthday.Year());
  AnalyticsManager::SendCustomEvent("SetFBLocale", {{"Locale", manager.Locale}});
}

}  // namespace

ValueTask<AuthenticationResult> ProcessAuthenticateGuest() {
  const auto profile = G::Session().ServerEndPoint;
  if (!profile || profile->GuestAuthUrl.empty()) {
    kLog.Warn("Could not find any guest auth server to connect");
    co_return Failed(AuthType::Guest, "No Server");
  }
  AuthenticationInfo info = LoadAuthenticationInfo();
  if (!info.ActiveGuestAuthToken.empty()) co_return Proven(AuthType::Guest, info.ActiveGuestAuthToken);

  std::string token = G::Preferences().GetString(GetGuestAuthTokenKey());
  if (token.empty()) {
    const AuthenticationResult signUp = Passed(co_await SignUp(profile->GuestAuthUrl));
    if (!signUp.IsSucceeded) co_return signUp;
    token = signUp.AuthToken;
    G::Preferences().SetString(GetGuestAuthTokenKey(), token);
  }
  info.ActiveGuestAuthToken = token;
  SaveAuthenticationInfo(std::move(info));
  co_return Proven(AuthType::Guest, token);
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
ValueTask<AuthenticationResult> ProcessAuthenticateGooglePlay(SPManager& manager) {
  GameServiceManager& service = G::GameServiceManager();
  if (!service.IsLoggedIn()) {
    co_await AwaitCallback<bool>(
        [&](const auto& done) { service.LoginGameService([done] { done(true); }, [done] { done(false); }); });
  }
  co_return Passed(co_await LogInThroughGameService(manager, "GPLoginError: "));
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
ValueTask<AuthenticationResult> ProcessAuthenticateGameCenter(SPManager& manager) {
  GameServiceManager& service = G::GameServiceManager();
  service.LoginGameCenter();
  // Until the service has an outcome: it may not have taken the sign-in up yet, or be in the middle of it.
  co_await WaitWhile{[&] {
    using enum GameServiceManager::STATE;
    return service.GameServiceState() == NONE || service.GameServiceState() == CLICK_LOGIN;
  }};
  co_return Passed(co_await LogInThroughGameService(manager, "GCLoginError: "));
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
ValueTask<AuthenticationResult> ProcessAuthenticateFacebook(SPManager& manager) {
  co_await WaitUntil{[&] { return manager.IsInited || manager.Error != ServicePlatform::Error::SUCCESS; }};
  if (!manager.IsInited) co_return Failed(AuthType::Facebook, "FBInitError: ", EnumName(manager.Error));

  const AuthenticationResult result =
      Passed(co_await LogIn(manager, {"public_profile", "user_friends"}, "FBLoginError: "));
  if (result.IsSucceeded) ReportFacebookProfile(manager);
  co_return result;
}

// NOLINTEND(bugprone-unchecked-optional-access)

}  // namespace velmor
