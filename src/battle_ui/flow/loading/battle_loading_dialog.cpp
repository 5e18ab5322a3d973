/*
 * Drives the dialog that covers the loading of a battle. Open shows the one that suits the game
 * context, and ProcessPrepareShow starts the music, has the subclass fill in its content and
 * begins the glide of the percentage, which OnFrame redraws until CompleteProgress drops the
 * timer. A requested scene change waits for the entry animation and for a transition that is still
 * running. While enabled, the dialog also follows the connection: a drop becomes a pause message
 * made on the spot, and a reconnect asks the room how things stand.
 */
#include "battle_ui/flow/loading/battle_loading_dialog.h"

#include "battle/simulation/control/game_controller.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/locale/nls.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "net/requests/request_channel.h"
#include "net/room/battle_room.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "resources/constants.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

// The length of the glide, not a measure of the loading: with a share of 0.3 the text reaches 30%
// after 3 seconds, however far the scene is.
constexpr float kSceneLoadingSeconds = 3;
constexpr int kReconnectSeconds = 30;

// Open and Find both go by the current game mode, so Find misses an open dialog if the mode has
// changed to or from Tutorial since.
const char* DialogNameForContext() {
  return G::GameContext().GameMode == GameModeType::Tutorial ? "TutorialGameLoadingDialog" : "GameLoadingDialog";
}

// Null until the scene has got that far.
GameController* LoadedBattle() { return BattleVisuals::Current() ? BattleVisuals::Current()->Battle() : nullptr; }

// The room may have moved on while the line was down.
Task ProcessCatchUpWithRoom() {
  const CallPtr call = G::ChannelSend(PqGetRoomState{});
  co_await call;
  const auto* room = call->As<PrGetRoomState>();
  // A failed call, an answer of another type and a closed room all end the same way, at the login
  // scene.
  if (!call->Succeeded() || !room || room->RoomState == RoomState::Closed) co_return LeaveForLostRoom();

  GameController* battle = LoadedBattle();
  if (!battle) co_return;
  if (room->RoomState == RoomState::Preparing) G::BattleRoom().SendGameReady();
  // Only a battle that has its resources but has not begun is started here, so one that is already
  // running is not started again. The room's own start time is passed on.
  if (room->RoomState == RoomState::Started && battle->Context.GameState == GameState::ResourceInitialized) {
    battle->StartGame(room->StartTime);
  }
}

}  // namespace

void LeaveForLostRoom() {
  G::Session().CommErrorMessage = Nls::Str("게임과 연결이 끊어졌습니다.\n다시 접속해주세요.");
  G::ScreenTransitionManager().ReturnToLoginScene();
}

void BattleLoadingDialog::Open(std::function<void(BattleLoadingDialog&)> onShown) {
  const UiDialogHandle handle = G::UiManager().ShowModal(DialogNameForContext(), {}, Constant::Sound::SceneChangeIn);
  // If the shown dialog is not a BattleLoadingDialog, onShown is never called.
  if (auto* dialog = handle.Dialog<BattleLoadingDialog>())
    handle.Shown(dialog, [dialog, onShown = std::move(onShown)] { onShown(*dialog); });
}

BattleLoadingDialog* BattleLoadingDialog::Find() {
  const auto handle = G::UiManager().GetOpenedDialog(DialogNameForContext());
  return handle ? handle->Dialog<BattleLoadingDialog>() : nullptr;
}

Task BattleLoadingDialog::ProcessPrepareShow(std::any) {
  G::ResourceManager().LoadAudioControllerAsync("GameScene_BGM", true, [] {
    G::Config().ApplyAudio();
    G::Audio().PlayMusic("BGM_Loading");
  });
  // FillAsync may change SceneLoadingProgress, so it has to run before UpdateProgress reads that
  // share. Its pictures are awaited last, when the timer is already running.
  const AsyncGroupHandle pictures = FillAsync();
  // Without this, a dialog that is shown again would glide from the target of its last use instead
  // of from 0.
  _targetProgress = 0;
  SetProgressText(0);
  UpdateProgress(SceneLoadingProgress, kSceneLoadingSeconds);
  co_await pictures;
}

void BattleLoadingDialog::OnEnable() {
  if (G::OfflineMode() || G::GameContext().IsReplay || !G::Comm()) return;
  G::Comm()->OnDisconnected.Add(this, &BattleLoadingDialog::OnDisconnected);
  G::Comm()->OnReconnected.Add(this, &BattleLoadingDialog::OnReconnected);
}

void BattleLoadingDialog::OnDisable() {
  if (!G::Comm()) return;
  G::Comm()->OnDisconnected.Remove(this);
  G::Comm()->OnReconnected.Remove(this);
}

void BattleLoadingDialog::OnFrame() {
  if (_progressTimer) SetProgressText(GetLoadingProgress());
}

void BattleLoadingDialog::UpdateProgress(float progress, float duration) {
  // After a target of 0.3, a call with 0.4 runs from 0.3 to 0.4 and stands at 0.35 at half time,
  // even if the text had not reached 30% yet.
  _lastProgress = std::exchange(_targetProgress, std::min(progress, 1.0f));
  _progressTimer.emplace(TimerUpdateType::FixedStepUpdate).Start(duration);
}

float BattleLoadingDialog::GetLoadingProgress() const {
  return std::lerp(_lastProgress, _targetProgress, _progressTimer ? _progressTimer->Progress() : 1.0f);
}

void BattleLoadingDialog::SetProgressText(float progress) { Progress_Text->Text = Format("{0:0%}", progress); }

void BattleLoadingDialog::CompleteProgress() {
  // As long as the timer exists, OnFrame would write the gliding number over the 100%.
  _progressTimer.reset();
  SetProgressText(1);
}

void BattleLoadingDialog::HideForBattleStart() {
  CompleteProgress();
  Hide();
}

void BattleLoadingDialog::LoadSceneAfterAnimationComplete(std::string sceneName) {
  RunAfterAnimationComplete([sceneName = std::move(sceneName)] { G::ScreenTransitionManager().LoadScene(sceneName); });
}

void BattleLoadingDialog::RunAfterAnimationComplete(std::function<void()> action) {
  StartTask(ProcessAfterAnimation(std::move(action)));
}

Task BattleLoadingDialog::ProcessEntryAnimation() { co_return; }

Task BattleLoadingDialog::ProcessAfterAnimation(std::function<void()> action) {
  co_await ProcessEntryAnimation();
  // A change of scene that is asked for during another would be dropped, and leave the player behind this dialog.
  co_await WaitWhile{[] { return G::ScreenTransitionManager().InTransition(); }};
  action();
}

// A battle that is loaded hears of the connection by itself.
void BattleLoadingDialog::OnDisconnected() {
  if (LoadedBattle()) return;
  const auto pause = std::make_shared<RcPauseGame>();
  pause->DisconnectedUserUid = G::Uid();
  // A line that drops at 12:00:00 gives a pause that ends at 12:00:30, by the service clock.
  pause->GameEndTimeTicks = Clock::ServiceNow().AddSeconds(kReconnectSeconds).Ticks;
  G::BattleRoom().Online.Receive(pause);
}

void BattleLoadingDialog::OnReconnected() {
  G::BattleRoom().Online.ForgetPendingPause();
  // The task uses nothing of this dialog, so it does not depend on the dialog staying open.
  G::AppTasks().Start(ProcessCatchUpWithRoom());
}

}  // namespace velmor
