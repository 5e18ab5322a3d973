#pragma once

#include <optional>

#include "battle/simulation/team/team_handler.h"
#include "core/tasks/task.h"

namespace velmor {

// A side that plays cards. Each command has two halves: the client that decides it pays and sends it, and every client
// carries it out when its tick comes, paying then for a side whose player sits elsewhere. The tutorial's and the
// replay's sides override the halves and reuse the protected steps.
class PlayerTeamHandler : public TeamHandler {
 public:
  using TeamHandler::TeamHandler;

  void TrySendSpawnChampionMessage(int unitId, Vec3 position) override;
  void TrySendCastSpellCardMessage(BattleSpellCard& card, Vec3 inputPosition, UnitObject* inputTarget) override;
  bool ReserveSpell(BattleSpellCard& card, Vec3 inputPosition, UnitObject* target) override;
  void ClearReservedSpell() override;

  void SpawnChampion(BattleChampionCard& card, int id, Vec3 position, const SkillExecutionInfo* skill) override;
  void CastBattleSpellCard(BattleSpellCard& card, const UnitList& targets, Vec3 position, int executionTick) override;

 protected:
  virtual bool IsPlayedRemotely() const;
  // Mana, free spells, the discount, the hand and the cool-down: at sending, and for a cast that was sent elsewhere.
  void PayForCast(BattleSpellCard& card);
  // `manaCost` is the card's cost as the cast began, in bars.
  void MirrorPaymentForCast(BattleSpellCard& card, int manaCost, float lateSeconds);
  void SendCast(const BattleSpellCard& card, Vec3 inputPosition, const UnitObject* inputTarget);
  // Draws a card in a moment, for a side that has no `HandDealer`.
  Task RefillAiBattleSpellCard();

  void OnUpdateMana(int teamId, int diff, bool allowExceed, bool showChargeEffect) override;

 private:
  struct Reservation {
    BattleSpellCard* Card;
    Vec3 Position;
    UnitObject* Target;
  };

  bool UseDiscountOrFreeSpell(BattleSpellCard& card);
  void StartCoolDown(BattleSpellCard& card, float lateSeconds);
  std::optional<Reservation> TakeReservation();

  std::optional<Reservation> _reservation;
};

}  // namespace velmor
