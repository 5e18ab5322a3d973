/*
 * Gets the game ready before anyone signs in: it sends the installation events, fetches the
 * server's configuration, and brings in bundles, tables and common sounds. For an online start the
 * configuration has to come before the content, because the bundle download takes its address from
 * the session's end point. A step that fails waits until the player has closed its message box,
 * and only then returns the outcome that tells the login scene where to resume.
 */
#include "app/login/battle_hooks.h"
#include "app/login/login_task_processor.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/time/frame_time.h"
#include "engine/system/device.h"
#include "net/config/build_setting.h"
#include "net/config/net_settings.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/services/attribution_analytics_service.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/data_files.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "screens/login/start_up_steps.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/bars/loading_bar.h"

namespace velmor::StartUp {
namespace {

constexpr Logger kLog("LoginScene");

// Answers PrepareAgain once the box is closed. The key is taken by value because
// ProcessExplainDamagedContent returns this coroutine without awaiting it, and a reference to its
// temporary string could dangle.
Step ProcessFail(MessageCaption caption, std::string key) {
  co_await G::UiManager().ShowMessageBox(caption, Nls::Str(key), QuestionType::Ok);
  co_return Outcome::PrepareAgain;
}

AnalyticsParameters ReferralParameters(const AttributionAnalyticsService& attribution) {
  const auto known = [](std::string value) { return value.empty() ? std::string("N/A") : std::move(value); };
  // An install without a referral is reported as "Organic", while a missing detail reads "N/A", so
  // no parameter is sent empty.
  return {{"Referral", attribution.InstallReferral.empty() ? "Organic" : attribution.InstallReferral},
          {"Source", known(attribution.InstallViaSource())},
          {"Medium", known(attribution.InstallViaMedium())},
          {"Campaign", known(attribution.InstallViaCampaign())},
          {"Content", known(attribution.InstallViaContent())}};
}

Step ProcessVersionGate() {
  const ServerEndPointData& server = *G::Session().ServerEndPoint;
  // A client that is too old stays in this circle: the box is shown, the preparation runs again,
  // and the check fails again as long as the server asks for a newer version.
  if (Version::AppVersion < server.RequiredAppVersionMin) {
    co_await UiDialogHelper::ShowInvalidVersionDialogBox();
    co_return Outcome::PrepareAgain;
  }
  // A client that is newer than the live service is one under review.
  if (BuildSetting::IsPublicTarget() && Version::AppVersion > server.RequiredAppVersionMax) {
    // The new target takes effect by starting over, since the next attempt reads the server name
    // and fetches the configuration anew.
    BuildSetting::Target() = BuildSetting::kQaTarget;
    co_return Outcome::PrepareAgain;
  }
  co_return Outcome::Done;
}

Task ShowDownloadNotice(std::string caption, std::string text) {
  const UiDialogHandle box = G::UiManager().ShowMessageBox(caption, text, QuestionType::Ok);
  // The player has to confirm the notice with its button, because the download waits for this box.
  box.Dialog()->DisallowEscapeButton();
  co_await box;
}

ValueTask<bool> ProcessPatchBundles(Ref<LoadingBar> loadingBar) {
  const std::string url = G::Session().ServerEndPoint->AssetBundleUrl;
  if (url.empty()) kLog.Error("Asset bundle List Url must be set.");
  if (url.empty() || !G::Device().IsNetworkReachable()) co_return false;

  AssetBundleManager& bundles = G::AssetBundleManager();
  bundles.ShowDownloadNotice = ShowDownloadNotice;
  bundles.OnBundleStarted.Add(loadingBar.Get(), &LoadingBar::OnBundleDownloadStarted);
  bundles.OnBundleUpdated.Add(loadingBar.Get(), &LoadingBar::OnBundleDownloadUpdated);
  // Awaiting a task gives an optional, so the comparison with true also counts a task that ended
  // without a value as a failure.
  const bool succeeded = co_await bundles.ProcessInitAssetBundleFromRemote(url) == true;
  // The bar listens only during the download. Both listeners are removed whether it succeeded or
  // not, or a second attempt would add them again.
  bundles.OnBundleStarted.Remove(loadingBar.Get());
  bundles.OnBundleUpdated.Remove(loadingBar.Get());
  loadingBar->OnBundleDownloadCompleted();
  co_return succeeded;
}

Step ProcessPrepareAssetBundle(bool isOffline, Ref<LoadingBar> loadingBar) {
  loadingBar->Init(Nls::Str("변경된 리소스가 있는지 확인 중입니다."), Nls::Str("다운로드 중..."), 0, true);
  // Local bundles work with or without a server. Only the remote kind goes on to a download, which
  // an offline start cannot make and therefore fails.
  if (G::AssetBundleManager().LoadingType != AssetBundleLoadingType::FromRemote) {
    if (G::AssetBundleManager().InitAssetBundleFromLocal()) co_return Outcome::Done;
    co_return Passed(co_await ProcessExplainDamagedContent());
  }
  if (isOffline) {
    co_return Passed(co_await ProcessFail(MessageCaption::LoginFailed,
                                          "오프라인으로 이용할 수 없는 패키지입니다.\n패키지 상태를 확인하세요."));
  }
  if (co_await ProcessPatchBundles(loadingBar) == true) co_return Outcome::Done;
  co_return Passed(co_await ProcessFail(MessageCaption::ConnectionError,
                                        "추가 구성 요소를 다운로드에 실패했습니다.\n"
                                        "인터넷 연결 상태 또는 저장 공간을 확인해 주시기 바랍니다."));
}

// The offline game also needs the tables that only a server reads.
ValueTask<bool> ProcessLoadTables(bool isOffline) {
  if (!DataFiles::LoadClientOnlyTables()) co_return false;
  if (isOffline) co_return DataFiles::LoadGameData();
  // The loader is passed on by address. It lives in this coroutine's frame, so it stays valid
  // until the awaited load is over. The tables are not started if the game rule fails to load.
  DataLoader loader = DataFiles::BuildDataLoader();
  co_return loader.LoadGameRule() && co_await DataFiles::ProcessLoadTableData(&loader) == true;
}

}  // namespace

// The attribution service may start a little after us, and the install event wants its referral. Past a few
// seconds it goes out without one.
Task ProcessInstallAnalytics() {
  constexpr float kAttributionPatienceSeconds = 3;
  const auto find = [] {
    return dynamic_cast<AttributionAnalyticsService*>(
        G::AnalyticsManager().GetAnalyticsService(AnalyticsServiceKind::ATTRIBUTION));
  };
  AttributionAnalyticsService* attribution = find();
  // A service that is there at once costs no frame. At half a second per frame, the seventh pass
  // brings the wait to 3.5 seconds and ends the loop.
  for (float waited = 0; !attribution && waited <= kAttributionPatienceSeconds; waited += G::Time().DeltaTime()) {
    co_await WaitForEndOfFrame{};
    attribution = find();
  }

  const AnalyticsParameter model{"Model", AnalyticsDeviceModel()};
  AnalyticsParameters installation;
  if (attribution && attribution->CheckForFirstTime()) installation = ReferralParameters(*attribution);
  // The model leads the list, and is all that the event carries on a later start or when the
  // service was not found.
  installation.insert(installation.begin(), model);
  AnalyticsManager::SendCustomEvent(CustomEventName::Installation, installation);
  AnalyticsManager::SendCustomEvent(CustomEventName::Device, {model});
}

Step ProcessLoadGameServerConfig(std::string serverName, Ref<LoadingBar> loadingBar) {
  // Maintenance leads straight to another try once its box is closed. Any other failure asks the
  // player, and every result but Yes quits, including a box closed without an answer.
  for (;;) {
    loadingBar->Init(Nls::Str("Connecting to server"));
    // Each try gets a fresh end point, so nothing from a failed one carries over. The local copy
    // of the pointer keeps it alive during the wait.
    const auto server = G::Session().ServerEndPoint = std::make_shared<ServerEndPointData>(serverName);
    const auto answer = co_await server->ProcessLoadGameServerConfig(G::Config().LanguageCode);
    if (answer && answer->OnMaintenance) {
      co_await LoginTaskProcessor::ShowMaintenanceBox(*answer);
      continue;
    }
    if (answer && answer->Success) co_return Passed(co_await ProcessVersionGate());

    const UiDialogHandle box = G::UiManager().ShowMessageBox(
        MessageCaption::ConnectionError, Nls::Str("서버정보를 가져오는데 실패했습니다.\n다시 시도 하시겠습니까?"),
        QuestionType::YesNo);
    if (co_await box.WaitForResult<QuestionResult>() != QuestionResult::Yes) co_return Outcome::Quit;
  }
}

Step ProcessPrepareContent(bool isOffline, Ref<LoadingBar> loadingBar) {
  const Outcome bundles = Passed(co_await ProcessPrepareAssetBundle(isOffline, loadingBar));
  if (bundles != Outcome::Done) co_return bundles;

  loadingBar->Init(Nls::Str("Loading..."));
  loadingBar->UpdateProgress(isOffline ? 0.5f : 1, isOffline ? 0 : 0.8f);
  // Gives the bar a frame to be drawn, because an offline start loads its tables without a pause.
  co_await NextFrame{};
  if (co_await ProcessLoadTables(isOffline) != true) co_return Passed(co_await ProcessExplainDamagedContent());

  co_await G::ResourceManager().LoadAudioControllerAsync("Common_UI", true);
  co_await G::ResourceManager().LoadAudioControllerAsync("Common_BGM", true);
  G::Config().Apply();
  Installed<BattlePreloader>::GetOrDefault().StartPreloadExtraObjects();
  co_return Outcome::Done;
}

Step ProcessExplainDamagedContent() {
  return ProcessFail(MessageCaption::LoginFailed, "에셋 번들 초기화에 실패했습니다.\n패키지 상태를 확인하세요.");
}

}  // namespace velmor::StartUp
