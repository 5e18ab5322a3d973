/*
 * Drives the start of the game as a loop of attempts. An attempt prepares the server choice and
 * the content, signs the player in, and then loads the main scene or the first lesson. The outcome
 * of a step decides whether the login alone is repeated, the whole attempt starts over, or the
 * game quits. Beside that coroutine, the frame update counts how long the server has been silent
 * and stops the session when it takes too long.
 */
#include "screens/login/login_scene.h"

#include "app/application_component.h"
#include "app/login/battle_hooks.h"
#include "core/time/frame_time.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/label.h"
#include "model/rules/progress.h"
#include "net/config/build_setting.h"
#include "net/requests/families/dev_task_processor.h"
#include "net/requests/request_channel.h"
#include "net/session/session.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/permissions/permission_granter.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/data_files.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/bars/loading_bar.h"

namespace velmor {
namespace {

using StartUp::Outcome;

constexpr int kDevGems = 10000;

bool InTransition() { return G::ScreenTransitionManager().InTransition(); }

void PlayTitleMusic() {
  G::Config().ApplyAudio();
  G::Audio().PlayMusic("BGM_Title");
}

Task ProcessDevSkipTutorial() {
  co_await DevTaskProcessor::ProcessDevSkipTutorial(UserTutorial::TutorialAll);
  co_await DevTaskProcessor::ProcessDevGainAllItems();
  co_await DevTaskProcessor::ProcessDevGainGoods({GoodsType::Gem, kDevGems});
}

}  // namespace

void LoginScene::OnStart() {
  VersionText->Text = CommonConst::VersionString();
  ClearLastSession();
  DataFiles::LoadTableDataInResources();
  G::Config().Init();

  // Read before ShowStopMessage, which resets the reason to None.
  const bool wasKicked = G::Session().CommStopReason == Communicator::StopReasonType::Kicked;
  ShowStopMessage();
  // A kicked player gets no new start: the game quits once the box is hidden, and neither the
  // music nor the start-up sequence begins.
  if (wasKicked) {
    _stopMessage.Hidden([](const UiDialogHandle&) { G::ApplicationComponent().Quit(); });
    return;
  }
  G::ResourceManager().LoadAudioControllerAsync("LoginScene_BGM", false, WeakCallback(this, PlayTitleMusic));
  StartTask(ProcessStartUp());
}

void LoginScene::OnFrame() {
  SceneObject::OnFrame();
  GiveUpSilentServer();
}

void LoginScene::OnEscapeButtonClick() {
  if (!LoadingBar->IsDownloading()) SceneObject::OnEscapeButtonClick();
}

void LoginScene::ClearLastSession() {
  G::SetComm(nullptr);
  G::UiManager().ClearAllDialog();
  G::PreLoader().ClearAllCache();
  G::ResourceManager().ClearAllAudioController();
  G::AssetBundleManager().ClearAssetBundle();
}

void LoginScene::ShowStopMessage() {
  G::Session().CommStopReason = Communicator::StopReasonType::None;
  // The exchange empties the stored message, so the next return to the title does not show it
  // again.
  const std::string message = std::exchange(G::Session().CommErrorMessage, {});
  if (message.empty()) return;
  _stopMessage = G::UiManager().ShowMessageBox(MessageCaption::ConnectionError, message, QuestionType::Ok);
}

// In a running game the session waits for minutes, and for a reply without end. Behind a loading bar that is a hang.
void LoginScene::GiveUpSilentServer() {
  // A frame in which no reply is awaited sets the count back to zero, so only one unbroken wait
  // can run out. Two waits of 20 seconds with such a frame between them do not add up to 40.
  _secondsWaited = G::IsAwaitingServer() ? _secondsWaited + G::Time().RealDeltaTime() : 0;
  if (_secondsWaited > kPatienceSeconds) G::Comm()->Stop(Communicator::StopReasonType::ConnectTimeout);
}

bool LoginScene::IsOffline() const { return _choice.ServerName == BuildSetting::kOfflineServerName; }

Task LoginScene::ProcessStartUp() {
  G::SocialPlatformManager().InstantiateSpManagers();
  co_await StartUp::ProcessInstallAnalytics();
  for (;;) {
    std::optional<Outcome> outcome = co_await ProcessAttempt();
    // An empty outcome comes from an attempt that ended without an answer; the explanation then
    // supplies one.
    if (!outcome) outcome = co_await StartUp::ProcessExplainFailure();
    if (outcome == Outcome::Quit) co_return G::ApplicationComponent().Quit();
    // A frame passes before the next attempt, so failures that come at once cannot spin within a
    // single frame.
    co_await NextFrame{};
  }
}

// When all goes well this ends with the scene.
StartUp::Step LoginScene::ProcessAttempt() {
  Outcome outcome = Passed(co_await ProcessPrepareLogin());
  if (outcome != Outcome::Done) co_return outcome;

  co_await _stopMessage;
  // Only LogInAgain stays in this loop, which keeps the configuration and the content already
  // prepared. Other failures leave it and start over from the preparation.
  do {
    co_await NextFrame{};
    outcome =
        Passed(co_await (IsOffline() ? StartUp::ProcessStartOffline(LoadingBar) : StartUp::ProcessLogin(LoadingBar)));
  } while (outcome == Outcome::LogInAgain);
  co_return outcome == Outcome::Done ? Passed(co_await ProcessLoadNextScene()) : outcome;
}

StartUp::Step LoginScene::ProcessPrepareLogin() {
  if (PermissionGranter::HaveToProcessGrantPermission()) co_await PermissionGranter::ProcessGrantPermission();
  // Assigning a whole new result also drops the short cuts picked in an earlier attempt, before
  // the dialog asks again.
  _choice = {.ServerName = BuildSetting::ServerName()};
  if (BuildSetting::IsDevTarget() || BuildSetting::IsAlphaTarget()) co_await ProcessSelectServer();

  if (!IsOffline()) {
    const Outcome config = Passed(co_await StartUp::ProcessLoadGameServerConfig(_choice.ServerName, LoadingBar));
    if (config != Outcome::Done) co_return config;
    G::SocialPlatformManager().LoadConnectedAuthTypeList();
  }
  co_return Passed(co_await StartUp::ProcessPrepareContent(IsOffline(), LoadingBar));
}

Task LoginScene::ProcessSelectServer() {
  co_await _stopMessage;
  G::UiManager().HideAllModals();
  _choice = Passed(co_await G::UiManager().ShowSelectServerDialog().WaitForResult<SelectServerDialog::Result>());
}

StartUp::Step LoginScene::ProcessLoadNextScene() {
  Installed<BattlePreloader>::GetOrDefault().StopPreloadingToSpeedUp();
  // An offline start can be over before the fade that led here.
  co_await WaitWhile{InTransition};

  // Read once, before the lessons can be skipped, which is why the skip flag is tested again
  // below. With DevGotoMainScene alone the main scene loads and the lessons stay open; with the
  // skip flag they are completed first, and items and 10000 gems are added.
  const bool hasLearnt = UserExtensions::IsTutorialCompleted(G::Uc(), UserTutorial::InGameTutorialStage1);
  if (!hasLearnt && _choice.DevGotoMainSceneSkipTutorial) co_await ProcessDevSkipTutorial();
  if (hasLearnt || _choice.DevGotoMainScene || _choice.DevGotoMainSceneSkipTutorial) {
    G::ScreenTransitionManager().LoadSceneWithFading(SceneName::Main);
  } else {
    const Outcome battle = Passed(co_await StartUp::ProcessStartFirstTutorialBattle());
    if (battle != Outcome::Done) co_return battle;
  }
  // An open modal prolongs the wait too, so the failure box does not appear on top of another one.
  co_await WaitWhile{[] { return InTransition() || G::UiManager().GetLastModalHandle(); }};
  // Still here, so the next scene could not be loaded.
  co_return Passed(co_await StartUp::ProcessExplainDamagedContent());
}

}  // namespace velmor
