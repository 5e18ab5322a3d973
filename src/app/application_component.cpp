#include "app/application_component.h"

#include <cerrno>

#include "app/local_notices.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/text/format.h"
#include "core/time/time_source.h"
#include "engine/animation/animation_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/preferences.h"
#include "net/config/build_setting.h"
#include "net/requests/request_channel.h"
#include "net/requests/request_plan.h"
#include "net/session/session.h"
#include "platform/game_service/game_service_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using StopReason = Communicator::StopReasonType;

constexpr Logger kLog("Application");
constexpr Logger kGLog("G");
// After a longer pause the line may have died unnoticed.
constexpr TimeSpan kPauseTimeout = TimeSpan::FromMinutes(1);

// The other reasons belong to whoever stopped the session or is still connecting it.
bool LeadsToLoginScene(StopReason reason) {
  return reason != StopReason::None && reason != StopReason::Explicit && reason != StopReason::ConnectClosed;
}

// What the log is told: the player's message, or why the server let the session expire, for whoever tests the game.
std::string MakeCommLogMessage(const Communicator& comm) {
  if (comm.StopReason() != StopReason::Expired) return MakeCommErrorMessage(comm);
  if (BuildSetting::IsPublicTarget()) return {};
  return Format("{0}\nCode:{1}", Nls::Str(comm.StopReason()), comm.StateRefValue());
}

}  // namespace

std::string MakeCommErrorMessage(const Communicator& comm) {
  if (comm.StopReason() == StopReason::Kicked) return Nls::Str(static_cast<KickedReason>(comm.StateRefValue()));
  if (comm.StopReason() != StopReason::InGameConnectionTimeout) return {};
  return Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요.");
}

std::string MakeSaveFailureMessage(const std::system_error& error) {
  switch (error.code().value()) {
    case ENOSPC:
    case EDQUOT:
      return Nls::Str("The game cannot be saved because the disk is full. Your last save is kept.");
    case EROFS:
    case EACCES:
    case EPERM:
      return Nls::Str("The game cannot be saved because its data folder is read-only. Your last save is kept.");
    default:
      return Nls::Str("The game cannot be saved. Your last save is kept.");
  }
}

void ApplicationComponent::OnCreate() {
  GetNode().KeepAcrossScenes();
  G::Preferences().SaveFailed.Add(this,
                                  [](const std::system_error& error) { ShowToast(MakeSaveFailureMessage(error)); });
  G::Engine().Noticed.Add(this, &ApplicationComponent::OnNotice);
  G::Scenes().SceneLoaded.Add(this, [](const std::string& name) { kLog.Info("Scene {}", name); });
  LocalNotices::Cancel();
}

void ApplicationComponent::OnFrame() {
  PumpSession();
  if (_clockWatch.Update() && G::Comm()) G::Comm()->Stop(StopReason::Expired);
}

void ApplicationComponent::PumpSession() {
  // A push may replace the communicator while it is being updated.
  if (const std::shared_ptr<Communicator> comm = G::Session().Comm) comm->Update();

  const Communicator* comm = G::Comm();
  if (!comm || !comm->IsStopped() || !LeadsToLoginScene(comm->StopReason())) return;
  // The login scene explains its own failures. A scene that is on its way must not find the session gone, or it would
  // take the server's user for an offline one.
  if (G::Scenes().CurrentScene() == SceneName::Login || G::ScreenTransitionManager().InTransition()) return;
  GoToLoginSceneOnCommStop();
}

void ApplicationComponent::GoToLoginSceneOnCommStop() {
  Session& session = G::Session();
  const Communicator& comm = *session.Comm;
  const std::string message = MakeCommLogMessage(comm);
  // At the log's own level rather than below it, where the line would reach nobody.
  if (!message.empty()) kGLog.Info("GoToLoginSceneOnCommStop: {0}", message);
  session.CommStopReason = comm.StopReason();
  session.CommErrorMessage = MakeCommErrorMessage(comm);
  G::SetComm(nullptr);
  // Its room went with it. Kept, its number would pass the next session's first room for a repeated notice, should
  // the server give that number out again.
  G::GameContext().RoomToken = 0;
  // First, so that no change of scene that the battle's end may ask for can take the title's place.
  G::ScreenTransitionManager().ReturnToLoginScene();

  // A battle ends, and then nothing that was moving goes on into the title, as on the way home from a battle.
  if (ActiveSceneObject) ActiveSceneObject->OnSessionStopped();
  G::Animations().KillTweens();
  G::AppTasks().StopAll();
  if (ActiveSceneObject) ActiveSceneObject->StopAllTasks();
}

void ApplicationComponent::GoToMainSceneFromGameScene() {
  G::GameContext().RoomToken = 0;
  G::Animations().KillTweens();
  G::AppTasks().StopAll();
  if (ActiveSceneObject) ActiveSceneObject->StopAllTasks();
  // The battle's bodies, effects, pictures and sounds, which the menu does not need and the next battle loads again.
  G::Engine().UnloadUnusedAssets();
  G::ScreenTransitionManager().LoadSceneWithFading(SceneName::Main);
}

void ApplicationComponent::Quit() { G::Engine().Quit(); }

void ApplicationComponent::OnNotice(WindowNotice notice) {
  if (notice == WindowNotice::Paused) OnPaused();
  if (notice == WindowNotice::Resumed) OnResumed();
  if (notice == WindowNotice::FocusGained) LocalNotices::Cancel();
  if (notice == WindowNotice::Quit) OnQuit();
}

void ApplicationComponent::OnPaused() {
  kLog.Info("OnApplicationPause: True");
  _pauseStartTime = G::TimeSource().UtcNow();
  LocalNotices::Schedule();
}

void ApplicationComponent::OnResumed() {
  kLog.Info("OnApplicationPause: False");
  if (!G::Comm() || !_pauseStartTime || G::TimeSource().UtcNow() - *_pauseStartTime <= kPauseTimeout) return;
  kLog.Info("Request a liveness check");
  G::Comm()->RequestCheckLiveness();
}

void ApplicationComponent::OnQuit() {
  if (G::Comm() && G::Comm()->IsConnected()) {
    kLog.Info("Send Logout on OnApplicationQuit");
    G::SendSimpleAndForget(PcLogout{});
  }
  if (!G::GameServiceManager().IsLocalPushScheduled()) LocalNotices::Schedule();
}

}  // namespace velmor
