#pragma once

#include <optional>

#include "battle/simulation/control/game_controller.h"

namespace velmor {

class BattleChampionCard;

// The battle of a client at which somebody plays, in any mode. It starts on time or catches up, moves through the
// phases, ends by time-out or by a summoner's death, and turns the player's decisions into commands. The tutorial's and
// the replay's controllers derive from it.
class UserGameController : public GameController {
 public:
  enum class SpellPlay { Refused, Cast, Reserved };

  using GameController::GameController;

  // What letting go of a card or a skill button does.
  bool PlayChampionCard(BattleChampionCard& card, Vec3 position);
  SpellPlay PlaySpellCard(BattleSpellCard& card, Vec3 position, UnitObject* target);
  bool PlayActiveSkill(UnitObject& actor, const std::optional<Vec3>& position, UnitObject* target);

  // Only the first call counts, here and for the finish. A start time that has passed is caught up on.
  void StartGame(DateTime startTime) override;
  void FinishGame(TeamSide winnerSide) override;
  void ExitGame() override;
  void OnSyncBattle(int masterUid, int gameControlTick, std::span<const RoomMessagePtr> messages) override;
  void OnUnitDead(UnitObject& dead, UnitObject* attacker, int attackSpellCardId, bool isDropExp) override;

  // The side with more of its base standing, if either has.
  TeamSide GetWinnerTeamSideOnTimerOver() const;
  // From 0 to 1, and 0 in the last phase.
  float CalcPhaseProgress() const;

 protected:
  std::unique_ptr<TeamHandler> CreateTeamHandler(const PlayerTeamData& teamData) override;
  void OnControlTick(int gameControlTick) override;
  // Without a start time, as in a replay, the battle begins when the camera has walked in.
  void BeginStart(std::optional<DateTime> startTime);

 private:
  Task ProcessStart(std::optional<DateTime> startTime);
  Task ProcessCatchUp(int dueTicks);
  void OnUpdatePhaseLevel(int level);
  void FinishByTimeout();
  void ExtendAreaForFallenTower(const UnitObject& tower);
};

}  // namespace velmor
