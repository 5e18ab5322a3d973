// The battle of a lesson. It plays the stage's script at the start of every control tick, and can stand still with only
// chosen inputs left open until the player has done as asked. docs/tutorial.md is the manual.
#pragma once

#include "battle/simulation/control/user_game_controller.h"
#include "tutorial/script/tutorial_screen.h"
#include "tutorial/script/tutorial_state_context.h"

namespace velmor {

class TutorialPlayerTeamHandler;

class TutorialGameController final : public UserGameController {
 public:
  // Plays the script of the context's stage.
  explicit TutorialGameController(Argument argument);
  TutorialGameController(Argument argument, const TutorialScript& script);

  TutorialStateContext StateContext;

  TutorialScreen& Screen() { return _screen ? *_screen : _noScreen; }
  void SetScreen(TutorialScreen* screen) { _screen = screen; }
  TutorialPlayerTeamHandler& Player() const;
  TutorialPlayerTeamHandler& Computer() const;

  bool IsGamePaused() const override { return GamePaused || _gamePausedForTutorial; }
  bool IsGamePausedForTutorial() const { return _gamePausedForTutorial; }
  void PauseGameForTutorial(const TutorialTriggerActionPauseGame& action);
  void ResumeGameForTutorial();
  // Opens the inputs that the lesson's pause allows, when a dropped connection is back during it.
  void EnableSpecificFunction();

  // The player has put a finger on a card, a skill or the map, and the guides make way.
  void OnGesturePressed();
  // The press was a tap that took the card up, and the guides show where it goes.
  void OnGestureClicked() { StateContext.OnGestureClicked(); }
  // `play` lets go of the card or the skill, and tells whether that played it.
  bool OnGestureReleased(TutorialTriggerActionCompleteType kind, const std::function<bool()>& play);
  // The game, not the player, puts the card or the skill back with `putBack`: for a pause, at the end, or for a dialog
  // over the battle. That answers nothing; the step shows again, unless a pause or the end has its own to show.
  bool OnGestureTakenAway(const std::function<bool()>& putBack);

  void TriggerFinishGame(TeamSide winnerSide, BattleEndType endType) override;

 private:
  std::unique_ptr<TeamHandler> CreateTeamHandler(const PlayerTeamData& teamData) override;
  void OnControlTick(int gameControlTick) override;
  void OnBattleFinished() override;

  TutorialScreen* _screen = nullptr;
  TutorialScreen _noScreen;
  bool _gamePausedForTutorial = false;
  TutorialPauseTypeFlag _openInputs{};
  bool _isPausing = false;
};

}  // namespace velmor
