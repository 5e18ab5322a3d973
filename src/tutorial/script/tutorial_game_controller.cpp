/*
 * Runs a battle under a lesson's script: each control tick goes to the script first and then to
 * the ordinary battle. The script can pause the battle with some inputs left open, and the
 * player's gestures pass through here to end that pause and to tell the script how they went. The
 * pause flag, the inputs it leaves open and the mark for a pause in the making tie these methods
 * together.
 */
#include "tutorial/script/tutorial_game_controller.h"

#include "core/guard.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor {

// The base is built first, so Context can be read here although the argument has been moved from.
TutorialGameController::TutorialGameController(Argument argument)
    : UserGameController(std::move(argument)), StateContext(*this, GetTutorialScript(Context.TutorialType)) {}

TutorialGameController::TutorialGameController(Argument argument, const TutorialScript& script)
    : UserGameController(std::move(argument)), StateContext(*this, script) {}

// Both sides get this type, which the casts in Player() and Computer() rely on.
std::unique_ptr<TeamHandler> TutorialGameController::CreateTeamHandler(const PlayerTeamData& teamData) {
  return std::make_unique<TutorialPlayerTeamHandler>(*this, teamData);
}

TutorialPlayerTeamHandler& TutorialGameController::Player() const {
  return static_cast<TutorialPlayerTeamHandler&>(*MyTeamHandler);
}

TutorialPlayerTeamHandler& TutorialGameController::Computer() const {
  return static_cast<TutorialPlayerTeamHandler&>(*EnemyTeamHandler);
}

void TutorialGameController::OnControlTick(int gameControlTick) {
  RunGuarded("The lesson's script", [&] { StateContext.OnFixedUpdate(gameControlTick); });
  UserGameController::OnControlTick(gameControlTick);
}

void TutorialGameController::PauseGameForTutorial(const TutorialTriggerActionPauseGame& action) {
  // Cancelling may put a held card back through OnGestureTakenAway, and the mark keeps that from
  // showing the old step again.
  _isPausing = true;
  Screen().CancelInputControlAction();
  _isPausing = false;

  if (action.TextId > 0) Screen().OnSetPauseGameText(action);
  _gamePausedForTutorial = true;
  _openInputs = action.PauseTypeFlag;
  Raise(&GameControlListener::OnGamePausedForTutorial, action.UnitAniSpeed);
  // What the pause allows is left as it is.
  Screen().DisableInputs(kAllTutorialInputs & ~action.PauseTypeFlag);
}

void TutorialGameController::ResumeGameForTutorial() {
  _gamePausedForTutorial = false;
  Raise(&GameControlListener::OnGameResumedForTutorial);
  Screen().OnHidePauseTextUis();
  // Inputs stay shut while GamePaused holds the battle for another reason.
  if (!IsGamePaused()) Screen().EnableInputs(kAllTutorialInputs);
}

void TutorialGameController::EnableSpecificFunction() {
  if (_gamePausedForTutorial) Screen().EnableInputs(_openInputs);
}

void TutorialGameController::OnGesturePressed() {
  Screen().OnHideAllGuideGestureUis();
  Screen().OnHidePauseTextUis();
}

bool TutorialGameController::OnGestureReleased(TutorialTriggerActionCompleteType kind,
                                               const std::function<bool()>& play) {
  // Resumed first, so that the command is stamped as in any running battle. A failure pauses again.
  const bool wasPaused = _gamePausedForTutorial;
  if (wasPaused) ResumeGameForTutorial();
  const bool isSuccess = play();
  // Told after the play, so that a failed one can pause the battle again and a good one can
  // complete its triggers.
  StateContext.OnGestureReleased(kind, isSuccess, wasPaused);
  return isSuccess;
}

bool TutorialGameController::OnGestureTakenAway(const std::function<bool()>& putBack) {
  const bool isPlayed = putBack();
  if (!_isPausing && !IsBattleEnding()) StateContext.OnGestureTakenAway();
  return isPlayed;
}

// The finish is sent from a control tick, so it would never leave a battle that stands still.
void TutorialGameController::TriggerFinishGame(TeamSide winnerSide, BattleEndType endType) {
  if (_gamePausedForTutorial) ResumeGameForTutorial();
  UserGameController::TriggerFinishGame(winnerSide, endType);
}

void TutorialGameController::OnBattleFinished() {
  Screen().OnHideAllGuideGestureUis();
  Screen().OnHidePauseTextUis();
  Screen().OnHideGuideTextBoxUis();
  UserGameController::OnBattleFinished();
}

}  // namespace velmor
