/*
 * Logs the player in over a connection that already exists. ProcessLogin does the whole of it: the
 * request, the session, the tables, the data that the server may change, the loading that follows
 * and the packet handlers. ProcessRelogin repeats only the request, the session and the handlers,
 * with the credentials that the session holds. Both judge the reply by Acceptance and write an
 * accepted one into the player and the session through InstallSession.
 */
#include "app/login/device_report.h"
#include "app/login/dyn_data_manager.h"
#include "app/login/login_task_processor.h"
#include "app/login/post_login.h"
#include "app/login/push_handlers.h"
#include "app/login/refusal.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/records/json_helper.h"
#include "core/time/time_source.h"
#include "data/loading/dyn_data_loader.h"
#include "engine/system/device.h"
#include "engine/system/system_utility.h"
#include "model/user/user_ban_info.h"
#include "net/config/build_setting.h"
#include "net/config/net_settings.h"
#include "net/requests/request_channel.h"
#include "net/session/context_changes.h"
#include "net/session/session.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/reports/client_error_reporter.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/constants.h"
#include "resources/settings/application_config.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/bars/loading_bar.h"

namespace velmor::LoginTaskProcessor {
namespace {

constexpr Logger kLog("LoginTaskProcessor");

double Now() { return G::TimeSource().RealTime(); }

bool IsConnected() { return G::Comm() && G::Comm()->IsConnected(); }

// Null unless the server has let the player in.
const PrLogin* Acceptance(const Call& call) {
  const PrLogin* reply = call.As<PrLogin>();
  return !IsRefused(call) && reply && reply->UserContext ? reply : nullptr;
}

// A reply that lacks the player is no success, whatever its code.
ResultCode RefusalCode(const Call& call) { return IsRefused(call) ? call.Reply.Code : ResultCode::LoginFailed; }

// Gives back the call whatever its outcome, and leaves the verdict to the caller. The two
// analytics events enclose the wait, so "Time" is the round trip in seconds.
ValueTask<CallPtr> RequestLogin(AuthType authType, std::string authToken, int assetBundleVersion) {
  const double startTime = Now();
  AnalyticsManager::SendCustomEvent(
      CustomEventName::StartLogin,
      {{"AuthKind", authType}, {"AppVersion", CommonConst::VersionString()}, {"NumRetrying", 0}});
  const CallPtr call = G::ChannelSend(PqLogin{.AuthType = authType,
                                              .AuthToken = authToken,
                                              .DeviceModel = G::Device().Info.Model,
                                              .DeviceOs = CommonConst::OsType,
                                              .Market = CommonConst::MarketType,
                                              .Country = SystemUtility::GetCountry(),
                                              .LanguageCode = G::Config().LanguageCode,
                                              .PhoneNumber = DeviceUtility::GetPhoneNumber(),
                                              .ClientAppVersion = Version::AppVersion,
                                              .ClientBuildNumber = Version::BuildNumber,
                                              .ClientAssetBundleVersion = assetBundleVersion});
  co_await call;
  const PrLogin* reply = Acceptance(*call);
  AnalyticsManager::SendCustomEvent(CustomEventName::EndLogin, {{"Time", Now() - startTime},
                                                                {"Succeeded", reply != nullptr},
                                                                {"Msg", static_cast<int>(call->Reply.Code)},
                                                                {"IsNew", reply && reply->IsCreated}});
  co_return call;
}

// Nothing unless the refusal is a ban, with particulars that can be read.
std::optional<UiDialogHandle> ShowBanBox(const Call& call) try {
  const PrLogin* reply = call.As<PrLogin>();
  if (call.Reply.Code != ResultCode::UserBanned || !reply || !reply->BanInfo) return std::nullopt;
  // The particulars are JSON text inside the reply. A SerializationError while reading them ends
  // in no box, so that the caller falls back on the general refusal.
  const Json json = Json::Parse(*reply->BanInfo);
  if (!json.IsObject()) return std::nullopt;
  const auto ban = JsonHelper::FromJson<UserBanInfo>(json);
  const std::string text = Nls::Str("계정 접속 금지") + Format("[{0} ~ {1}]", ban.StartTime, ban.EndTime);
  return G::UiManager().ShowMessageBox(ban.Subject.value_or(""), text, QuestionType::Ok, Constant::Sound::PopupCaution);
} catch (const SerializationError& error) {
  kLog.Warn("The ban cannot be read: {}", error.what());
  return std::nullopt;
}

// Throws when the player's data cannot be decoded.
void InstallSession(const PrLogin& reply, AuthType authType, std::string authToken) {
  // The snapshots come first: if one of them throws, the session below keeps its old values.
  G::Player().ApplyUserContextSnapshot(reply.UserContext);
  G::Player().ApplyGuildContextSnapshot(reply.GuildContext);
  G::Player().Uid = reply.Uid;

  Session& session = G::Session();
  // The communicator may have gone during the waits before this. The rest is stored all the same,
  // and the callers check the connection at the end.
  if (session.Comm) session.Comm->SessionToken = reply.SessionToken;
  session.AuthType = authType;
  session.AuthToken = std::move(authToken);
  session.AuthId = reply.AuthId.value_or("");
  session.AuthLoginId = reply.AuthLoginId.value_or("");
  session.AuthName = reply.AuthName.value_or("");

  G::ClientErrorReporter().ReportSaved();
  G::ClientErrorReporter().ReportCrash();
  // The change builds on the snapshots applied above, so it has to follow them.
  if (reply.IsCreated) G::ApplyUserContextChange(reply.UserContextChange, reply.AnalyticsType);
}

void SendEndDataLoading(double startTime, std::string_view outcome, bool succeeded) {
  AnalyticsManager::SendCustomEvent(CustomEventName::EndDataLoading,
                                    {{"Time", Now() - startTime}, {"Msg", outcome}, {"Succeeded", succeeded}});
}

}  // namespace

// A step that fails ends the login at once. ToShow leaves the message to the caller, while a ban
// shows its own box here, waits until it is closed and returns only the code.
ValueTask<LoginTaskResult> ProcessLogin(AuthType authType, std::string authToken, Ref<LoadingBar> loadingBar) {
  loadingBar->Init(Nls::Str("Login..."));
  loadingBar->UpdateProgress(0.05f, 0.2f);
  const CallPtr call =
      Passed(co_await RequestLogin(authType, authToken, G::AssetBundleManager().AssetBundleListVersion()));
  loadingBar->UpdateProgress(0.1f, 0.2f);

  // The reply belongs to the call, which stays alive through the waits below because this
  // coroutine holds its CallPtr.
  const PrLogin* reply = Acceptance(*call);
  if (!reply) {
    const std::optional<UiDialogHandle> banBox = ShowBanBox(*call);
    if (!banBox) co_return LoginTaskResult::ToShow(RefusalCode(*call));
    co_await *banBox;
    co_return LoginTaskResult{.Code = ResultCode::UserBanned};
  }

  // The loading time counts from here, so it includes the device report and the session but not
  // the login request, which RequestLogin times itself.
  const double startTime = Now();
  co_await ProcessReportIfChanged(reply->DeviceDataHash);
  loadingBar->UpdateProgress(0.15f, 0.2f);
  InstallSession(*reply, authType, authToken);

  // The tutorial's tables come first, so that the server's patch finds them.
  if (co_await ProcessLoadTutorialTables() != true) co_return LoginTaskResult{.IsContentDamaged = true};
  // Has to come between the tables and Sync. It sets the callbacks that Sync runs for each applied
  // set, and forgets the earlier hashes, so that stored sets are applied again to the fresh
  // tables.
  G::DynData().Start([](DynDataId id, const Json& tree) { G::DynDataLoader().OnDataReady(id, tree); },
                     [] { G::BadgeContext().UpdateInfoOnDynDataReady(); });
  co_await G::DynData().Sync(reply->DynDataDigests);
  loadingBar->UpdateProgress(0.2f, 0.2f);
  // Sync ends normally even when a set was refused, so the failure shows only here.
  if (!G::DynData().Valid()) {
    SendEndDataLoading(startTime, "LoadDynDataFail", false);
    co_return LoginTaskResult::ToShow(ResultCode::LoadDynDataFail);
  }

  // Loading that was stopped or failed counts as not loaded, but the two steps after it run in
  // either case.
  const bool isLoaded = co_await ProcessPostLogin(loadingBar) == TaskStatus::Completed;
  G::AssetBundleManager().SetPatchAssetBundleListVersion(reply->AssetBundleListVersion);
  // ProcessConnectGameServer told the communicator to hold pushes; the handlers are registered
  // only now, after the loading that they may depend on.
  RegistPacketHandler();

  // The connection can drop during the long loading, so loaded data alone is not yet a success.
  const bool succeeded = isLoaded && IsConnected();
  SendEndDataLoading(startTime, succeeded ? "Succeeded" : "NotConnected", succeeded);
  co_return succeeded ? LoginTaskResult::Success() : LoginTaskResult::ToShow(ResultCode::LoginFailed);
}

ValueTask<LoginTaskResult> ProcessRelogin() {
  // Copies, because the session can change during the wait and InstallSession writes to these same
  // fields.
  const AuthType authType = G::Session().AuthType;
  const std::string authToken = G::Session().AuthToken;
  const CallPtr call = Passed(co_await RequestLogin(authType, authToken, 0));

  if (const PrLogin* reply = Acceptance(*call)) {
    InstallSession(*reply, authType, authToken);
    RegistPacketHandler();
    co_return LoginTaskResult{.IsSucceeded = IsConnected()};
  }
  // The boxes are not waited for: whoever asked goes on at once, to start again or to retry, while the box shows.
  const ResultCode code = RefusalCode(*call);
  // Returning here keeps the general box from appearing on top of the ban's.
  if (ShowBanBox(*call)) co_return LoginTaskResult{};
  // AuthenticationFail gets no box and is handed back as it is. LoginFail gets a box and comes
  // back as the default code, and other codes get a box and come back unchanged.
  if (code != ResultCode::AuthenticationFail) ShowLoginFailedBox(code);
  co_return LoginTaskResult{.Code = code == ResultCode::LoginFail ? ResultCode{} : code};
}

}  // namespace velmor::LoginTaskProcessor
