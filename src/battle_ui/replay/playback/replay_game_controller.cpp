/*
 * Runs a battle from a recording. StartReplay takes the result out of the recording and queues its
 * room messages; the team handlers then carry out the commands for both sides. Pausing and
 * resuming are raised to the listeners, and the recorded finish ends the battle and hands out the
 * stored result. StartReplay has to come before FinishGame, which sends the result that it stored.
 */
#include "battle_ui/replay/playback/replay_game_controller.h"

#include <stdexcept>

#include "app/application_component.h"
#include "battle/simulation/team/player_team_handler.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "core/events/event_system.h"
#include "core/time/frame_time.h"
#include "data/rules/game_rule.h"
#include "net/room/room_events.h"

namespace velmor {
namespace {

// Both hands are on show, so both sides pay as their recorded commands run, and their spell bars deal.
class ReplayPlayerTeamHandler final : public PlayerTeamHandler {
 public:
  using PlayerTeamHandler::PlayerTeamHandler;

  void CastBattleSpellCard(BattleSpellCard& card, const UnitList& targets, Vec3 position, int) override {
    // The cost is read before the spell acts, so the payment uses the cost that held when the card
    // was cast.
    const int manaCost = card.ManaCost();
    Team->OnExecuteSpellCardAction(card.SpellCard, targets, position);
    MirrorPaymentForCast(card, manaCost, 0);
  }

 private:
  bool IsPlayedRemotely() const override { return true; }

  void OnPauseReplay() override { PauseTeam(0); }
  void OnResumeReplay() override { ResumeTeam(); }
  void OnSetAiActive(int, bool) override {}
  void OnGuardTowerDead() override {}
};

}  // namespace

std::unique_ptr<TeamHandler> ReplayGameController::CreateTeamHandler(const PlayerTeamData& teamData) {
  return std::make_unique<ReplayPlayerTeamHandler>(*this, teamData);
}

void ReplayGameController::StartReplay(const ReplayMessageList& recording) {
  // A recording that has been read back always has both; one made up elsewhere may not.
  const PcGameResult* found = ReplayFile::FindResult(recording);
  if (!found) throw std::invalid_argument("The recording holds no game result.");
  _result = *found;
  const std::optional<BattleRecord>& record = _result.BattleRecord;
  if (!record) throw std::invalid_argument("The recording holds no battle record.");
  // Worked out again for the side being watched, since the recorded value may be from the other
  // player's view. The winner's side is the same for both.
  _result.Result = GameRule::GetGameResult(record->WinnerSide, Context.MyTeamSide);
  for (const auto& message : recording) {
    // Messages of other types are skipped. The pointers are shared with the recording, which stays
    // whole and can be queued again for another run.
    if (auto command = std::dynamic_pointer_cast<RoomMessageBase>(message)) Messages.AddMessage(std::move(command));
  }
}

void ReplayGameController::PauseReplay() {
  // The exchange gives the old state, so listeners hear only of a real change: a second pause in a
  // row raises nothing. ResumeReplay works the same way in reverse.
  if (!std::exchange(_replayPaused, true)) Raise(&GameControlListener::OnPauseReplay);
}

void ReplayGameController::ResumeReplay() {
  if (std::exchange(_replayPaused, false)) Raise(&GameControlListener::OnResumeReplay);
}

void ReplayGameController::StopReplay() {
  G::Time().TimeScale = 1;
  Context.IsReplay = false;
  Context.GameState = GameState::BattleFinished;
  Tasks.StopAll();
  G::ApplicationComponent().GoToMainSceneFromGameScene();
}

void ReplayGameController::StartGame(DateTime) {
  // Only a battle that has not started yet has its speed put back to normal; a call after that
  // leaves the chosen speed alone.
  if (Context.GameState < GameState::GameStarted) G::Time().TimeScale = 1;
  BeginStart(std::nullopt);
}

void ReplayGameController::TriggerFinishGame(TeamSide, BattleEndType) {
  // The first call sets the trigger and fades the music; later ones return here.
  // ReplayScene::RestartReplay clears it, or the next run would end without a fade.
  if (std::exchange(Context.FinishBattleTrigger, true)) return;
  View.FadeOutMusic(GameRule::Data().BGMFadeOutTime);
}

void ReplayGameController::FinishGame(TeamSide winnerSide) {
  UserGameController::FinishGame(winnerSide);
  G::EventSystem().Trigger(GameResultReceivedEvent{_result});
}

}  // namespace velmor
