// The battle scene for a replay. It plays `G::BattleRecordContext().ReplayMessages`, can be paused, sped up, left and
// restarted, and neither stores nor counts anything.
#pragma once

#include "battle_ui/flow/game_scene.h"
#include "battle_ui/replay/playback/replay_normal_game_ui_handler.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {

class Label;
class ReplayGameController;

// The playback buttons, which RefreshControls updates. PauseButton and PlayButton take turns, and
// the text shows the current speed.
struct ReplayControlUisAccessor {
  Ref<Node> PauseButton, PlayButton;
  Ref<Label> SpeedButton_Text;
  VELMOR_ACCESSOR(ReplayControlUisAccessor, PauseButton, PlayButton, SpeedButton_Text)
};

class ReplayScene : public GameScene {
 public:
  VELMOR_COMPONENT(ReplayScene, GameScene, ReplayAccessor, ControlAccessor, OnReplayPauseButtonClicked,
                   OnReplayPlayButtonClicked, OnReplayChangeSpeedButtonClicked, OnReplayStopButtonClicked)

  ReplaySceneAccessor ReplayAccessor;
  ReplayControlUisAccessor ControlAccessor;

  // From the first tick, at normal speed.
  void RestartReplay();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::unique_ptr<UserGameController> CreateGameController(GameController::Argument argument) override;
  std::unique_ptr<NormalGameUiHandler> CreateUiHandler() override;
  std::unique_ptr<GamePlayInputController> CreateInputController() override;
  void StartBattle() override;
  // Escape does the same as the stop button, and so has no effect until the controller is
  // initialized.
  void OnEscapeInBattle() override { OnReplayStopButtonClicked(); }
  void OnGameResultReceived(const GameResultReceivedEvent& event) override;

  void OnPlayAgain();
  void OnReplayPauseButtonClicked();
  void OnReplayPlayButtonClicked();
  void OnReplayChangeSpeedButtonClicked();
  void OnReplayStopButtonClicked();
  void RefreshControls();

  // Set by CreateGameController and owned elsewhere. The button handlers check it, because they
  // may be touched before there is a controller.
  Ref<ReplayGameController> _replay;
  // The index of the current speed in kTimeScales; it has to stay below that array's size.
  size_t _speedIndex = 0;
  // Counts as paused while there is no controller, and otherwise follows the controller.
  ReplayPause _timerPause{[this] { return !Controller || Controller->IsGamePaused(); }};
  // Empty until OnCreate installs the pause. It is declared after _timerPause so that it is
  // destroyed first, while the pause it refers to still exists.
  std::optional<Installed<ReplayPause>> _installedTimerPause;
};

}  // namespace velmor
