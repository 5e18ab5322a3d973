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

  bool IsGamePaused() const override { return _replayPaused; }
  void StartGame(DateTime) override { BeginStart(std::nullopt); }
  // Also raises `GameResultReceivedEvent`, with the recorded result as the watched side sees it.
  void FinishGame(TeamSide winnerSide) override;

 private:
  std::unique_ptr<TeamHandler> CreateTeamHandler(const PlayerTeamData& teamData) override;

  PcGameResult _result;
  bool _replayPaused = false;
};

}  // namespace velmor
