/*
 * Signs the player in, either offline from local data or on the server as a guest. The online path
 * authenticates, connects and logs in, then registers a linked account where one is needed, and
 * each stage builds on the one before. A refused connection or login goes through one shared
 * explanation, which tells apart damaged content, a kick and failures that another login may cure.
 */
#include "app/application_component.h"
#include "app/login/guest_auth_selector.h"
#include "app/login/login_task_processor.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "engine/system/device.h"
#include "net/offline/offline_helper.h"
#include "net/session/session.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/analytics/analytics_manager.h"
#include "resources/settings/application_config.h"
#include "resources/settings/localization_manager.h"
#include "screens/login/start_up_steps.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/bars/loading_bar.h"

namespace velmor::StartUp {
namespace {

constexpr Logger kLog("LoginScene");
// A new player is a guest until they pick a name at the end of the lessons; "Offline" would read as the state of the
// game, not as a name.
constexpr char kOfflineUserName[] = "Guest";

// This can be told only while the session is still set, so it has to be asked before
// SetComm(nullptr).
bool IsKicked() { return G::Comm() && G::Comm()->StopReason() == Communicator::StopReasonType::Kicked; }

// Errors are reported to us, so a refusal that the server meant is not logged as one.
void LogFailure(std::string_view stage, ResultCode code) {
  using enum ResultCode;
  const bool isMeant = code == InvalidClientVersion || code == ConnectableServiceNotFound || code == AuthBanned ||
                       code == UserUnregistered || code == UserBanned;
  kLog.Write(isMeant ? LogLevel::Info : LogLevel::Error,
             fmt::format("{} Failed: {} {}", stage, EnumName(AuthType::Guest), EnumName(code)));
}

// Damaged content and a kick come first, because logging in again would cure neither. What remains
// is logged, shown if the result asks for it, and answered with LogInAgain; a banned user, for
// example, is logged as information and not as an error.
Step ProcessExplain(std::string stage, LoginTaskResult failure) {
  if (failure.IsContentDamaged) co_return Passed(co_await ProcessExplainDamagedContent());
  if (IsKicked()) co_return Passed(co_await ProcessExplainFailure());
  LogFailure(stage, failure.Code);
  // The session is of no more use, and must not be bound again behind the box.
  G::SetComm(nullptr);
  if (failure.IsNeedShowErrorMessage) co_await LoginTaskProcessor::ShowLoginFailedBox(failure.Code);
  co_return Outcome::LogInAgain;
}

}  // namespace

Step ProcessStartOffline(Ref<LoadingBar> loadingBar) {
  G::Session().OfflineMode = true;
  G::Localization().SetLanguage(G::Config().LanguageCode, true);
  const OfflineHelper::StartResult start = OfflineHelper::Init(kOfflineUserName);
  OfflineHelper::SaveUserData();
  G::BadgeContext().UpdateInfoOnLogin();
  loadingBar->OnCompleted();

  // A damaged save does not fail the start. The player is told that it was replaced or restored,
  // and goes on.
  if (start == OfflineHelper::StartResult::Replaced || start == OfflineHelper::StartResult::Restored) {
    co_await G::UiManager().ShowMessageBox(MessageCaption::Warning, OfflineHelper::GetDamagedSaveMessage(start),
                                           QuestionType::Ok);
  }
  co_return Outcome::Done;
}

Step ProcessLogin(Ref<LoadingBar> loadingBar) {
  if (!G::Device().IsNetworkReachable()) {
    co_await G::UiManager().ShowMessageBox(MessageCaption::ConnectionError, Nls::Str(ResultCode::NetworkNotReachable),
                                           QuestionType::Ok);
    co_return Outcome::LogInAgain;
  }
  G::Session().OfflineMode = false;
  loadingBar->Init(Nls::Str("Authenticating User..."));
  GuestAuthSelector selector(kLog, AuthType::Guest);
  AuthenticationResult auth = Passed(co_await selector.ProcessAuthenticate());
  if (!auth.IsSucceeded) co_return Outcome::LogInAgain;

  loadingBar->Init(Nls::Str("Connecting Game Server..."));
  const auto connection = LoginTaskResult::Of(co_await LoginTaskProcessor::ProcessConnect());
  if (!connection.IsSucceeded) co_return Passed(co_await ProcessExplain("Connect", connection));

  if (selector.RequestLinkedGuestToken) {
    co_await selector.ProcessTryToConvert();
    // The conversion calls for a second authentication. Its result replaces the first, so the
    // login below uses the new token.
    auth = Passed(co_await G::SocialPlatformManager().ProcessAuthenticate(AuthType::Guest, true, false));
    if (!auth.IsSucceeded) co_return Outcome::LogInAgain;
  }
  const auto login =
      LoginTaskResult::Of(co_await LoginTaskProcessor::ProcessLogin(AuthType::Guest, auth.AuthToken, loadingBar));
  if (!login.IsSucceeded) co_return Passed(co_await ProcessExplain("Login", login));

  // Linking waits until the login has succeeded, and so does the user id for analytics.
  if (selector.CreateGuestAuth()) co_await selector.ProcessRegisterLinkedAuth();
  co_await G::SocialPlatformManager().VerifyConnectedAuthTypeList();
  AnalyticsManager::SetUserID(std::to_string(G::Uid()));
  co_return Outcome::Done;
}

Step ProcessExplainFailure() {
  // The message is made from the session before that is dropped. An empty one means there is no
  // kick to report, so the general box is shown and the preparation runs again; otherwise the
  // player reads the reason and the game quits.
  const std::string kick = IsKicked() ? MakeCommErrorMessage(*G::Comm()) : "";
  G::SetComm(nullptr);
  if (kick.empty()) {
    co_await LoginTaskProcessor::ShowLoginFailedBox(ResultCode::LoginFailed);
    co_return Outcome::PrepareAgain;
  }
  co_await G::UiManager().ShowMessageBox(MessageCaption::ConnectionError, kick, QuestionType::Ok);
  co_return Outcome::Quit;
}

}  // namespace velmor::StartUp
