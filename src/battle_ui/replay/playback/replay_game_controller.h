// A battle that is fed with a recording instead of by players. Nothing is sent and no bot runs; each message is carried
// out at the tick at which it was live, so the battle comes out the same at any speed.
#pragma once

#include "battle/simulation/control/user_game_controller.h"
#include "battle_ui/replay/store/replay_file.h"

namespace velmor {

class ReplayGameController final : public UserGameController {
 public:
  using UserGameController::UserGameController;

  // The recording is a valid one.
  void StartReplay(const ReplayMessageList& recording);
  void PauseReplay();
  void ResumeReplay();
  // Back to the menu, at normal speed. The battle stands still for the fade, and from here on it is no replay.
  void StopReplay();

  bool IsGamePaused() const override { return _replayPaused; }
  // The recorded time is past long ago; the battle begins when the camera has walked in, at normal speed.
  void StartGame(DateTime) override;
  // Our own end checks only fade the music: the recording says who won, and how, when its finish comes.
  void TriggerFinishGame(TeamSide winnerSide, BattleEndType endType) override;
  // Also raises `GameResultReceivedEvent`, with the recorded result as the watched side sees it.
  void FinishGame(TeamSide winnerSide) override;

 private:
  std::unique_ptr<TeamHandler> CreateTeamHandler(const PlayerTeamData& teamData) override;

  PcGameResult _result;
  bool _replayPaused = false;
};

}  // namespace velmor
