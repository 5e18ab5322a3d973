#pragma once

#include <vector>

#include "battle/simulation/control/battle_clock.h"
#include "battle/simulation/control/game_control_listener.h"
#include "core/events/signal.h"
#include "core/tasks/task.h"

namespace velmor {

class TeamHandler;

// Refills the hand of a side whose cards are on show. A cast empties its slot, the previewed card is dealt into the
// slot that was emptied first, and the preview then needs a moment before it can be dealt again. The spell bar owns one
// and animates its signals; a battle without a window needs one too for the local side, or that hand runs dry.
class HandDealer final : public GameControlListener, public Referable {
 public:
  // How long a card takes to shrink out of its slot.
  static constexpr float kSpellCardHideDuation = 0.1f;

  struct Slot {
    BattleSpellCard* Card = nullptr;
    // When it was emptied, counted in casts.
    int UsedOrder = 0;
  };

  // The side's battle has to be initialised.
  explicit HandDealer(TeamHandler& team);
  ~HandDealer() override;

  // The ultimate has a slot of its own, which is not among these.
  std::vector<Slot> Slots;
  BattleSpellCard* NextCard = nullptr;
  ActiveTicker NextCardCoolTimer;

  // Each gives the index of the slot.
  Signal<int> SlotEmptied;
  // The card was cast and stays, being the discounted one.
  Signal<int> SlotKept;
  // The slot holds its new card, which is still out of sight.
  Signal<int> DealBegan;
  // The card flies in, and the preview has moved on.
  Signal<int> DealLanded;

 private:
  void OnSpellCardCasted(int teamId, int spellCardId, int manaCost, bool isAlly, Vec3 position) override;
  // Both give -1 when there is none.
  int FindCastSlot(int spellCardId) const;
  int FindSlotToFill() const;
  Task ProcessDeals();
  Task ProcessDrawWithNextCard(int slot, float minimumDelay);

  TeamHandler& _team;
  Lifetime _teamLifetime;
  int _usedSpellCardOrder = 0;
};

}  // namespace velmor
