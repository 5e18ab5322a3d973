/*
 * Builds the replay's own controller, HUD and input for the battle scene, and links the playback
 * buttons to the controller. StartBattle feeds the stored messages to the controller, and the
 * buttons then pause, resume, speed up or stop it, refreshing the controls where the playback goes
 * on. Playing again opens the loading dialog, clears the finished run and sets the battle up anew.
 */
#include "battle_ui/replay/playback/replay_scene.h"

#include "battle_ui/flow/loading/battle_loading_dialog.h"
#include "battle_ui/flow/result/game_result_dialog.h"
#include "battle_ui/replay/playback/replay_game_controller.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "core/events/event_system.h"
#include "core/text/format.h"
#include "core/time/frame_time.h"
#include "engine/canvas/graphics/label.h"
#include "net/room/room_events.h"
#include "net/session/session.h"

namespace velmor {
namespace {

constexpr std::array<float, 3> kTimeScales{1, 2, 4};

}  // namespace

void ReplayScene::OnCreate() {
  GameScene::OnCreate();
  _installedTimerPause.emplace(_timerPause);
  G::EventSystem().RegisterListener<PlayReplayAgainEvent>(this, &ReplayScene::OnPlayAgain);
}

void ReplayScene::OnDestroy() {
  GameScene::OnDestroy();
  // StopReplay clears this too; here it is cleared however the scene comes to an end.
  G::GameContext().IsReplay = false;
}

std::unique_ptr<UserGameController> ReplayScene::CreateGameController(GameController::Argument argument) {
  auto controller = std::make_unique<ReplayGameController>(std::move(argument));
  // Ownership goes to the caller; the scene keeps only a reference for its buttons.
  _replay = controller.get();
  return controller;
}

std::unique_ptr<NormalGameUiHandler> ReplayScene::CreateUiHandler() {
  return std::make_unique<ReplayNormalGameUiHandler>(ReplayAccessor);
}

std::unique_ptr<GamePlayInputController> ReplayScene::CreateInputController() {
  return std::make_unique<ReplayGamePlayInputController>(*Gestures, *View);
}

void ReplayScene::StartBattle() {
  // Reset before RefreshControls, so that the label reads "x1" again after a restart. The
  // controller must exist by now, as RefreshControls uses it unchecked.
  _speedIndex = 0;
  RefreshControls();
  _replay->StartReplay(G::BattleRecordContext().ReplayMessages);
}

void ReplayScene::OnGameResultReceived(const GameResultReceivedEvent& event) {
  StartTask(ProcessWaitAndShowResultDialog(event.Message));
}

void ReplayScene::OnPlayAgain() {
  BattleLoadingDialog::Open(WeakCallback(this, [this](BattleLoadingDialog& dialog) {
    // The restart waits for the dialog's animation to complete, so the field is not reset while
    // the dialog is still opening.
    dialog.RunAfterAnimationComplete(WeakCallback(this, &ReplayScene::RestartReplay));
  }));
}

void ReplayScene::RestartReplay() {
  Field->CameraController->CleanToRestartRetry();
  Controller->Raise(&GameControlListener::CleanToRestartReplay);
  // The trigger and the state outlive a run, so both go back before SetUpBattle. A trigger left
  // set would make TriggerFinishGame return at once, and StartGame resets the speed only in a
  // state before GameStarted.
  G::GameContext().FinishBattleTrigger = false;
  G::GameContext().GameState = GameState::Preparing;
  SetUpBattle();
}

void ReplayScene::OnReplayPauseButtonClicked() {
  if (!_replay || !_replay->Initialized) return;
  _replay->PauseReplay();
  RefreshControls();
}

void ReplayScene::OnReplayPlayButtonClicked() {
  if (!_replay) return;
  _replay->ResumeReplay();
  RefreshControls();
}

void ReplayScene::OnReplayChangeSpeedButtonClicked() {
  if (!_replay) return;
  // Steps through the speeds and wraps around: index 0, 1, 2 and then 0 again, which is x1, x2, x4
  // and x1.
  _speedIndex = (_speedIndex + 1) % kTimeScales.size();
  G::Time().TimeScale = kTimeScales[_speedIndex];
  RefreshControls();
}

void ReplayScene::OnReplayStopButtonClicked() {
  if (_replay && _replay->Initialized) _replay->StopReplay();
}

void ReplayScene::RefreshControls() {
  // Just one of the two buttons shows at a time, following the controller's state and not the last
  // click.
  ControlAccessor.PauseButton->SetActive(!_replay->IsGamePaused());
  ControlAccessor.PlayButton->SetActive(_replay->IsGamePaused());
  ControlAccessor.SpeedButton_Text->Text = Format("x{0:F0}", kTimeScales[_speedIndex]);
}

}  // namespace velmor
