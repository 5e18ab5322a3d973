/*
 * Turns cast events into empty slots and empty slots into new cards. The cast handler stamps a
 * slot with a running number and leaves it empty, and a coroutine started in the constructor
 * watches for such slots and fills them in stamp order. The two sides meet only in `Slots`, the
 * deck's queue and the preview's timer. The signals tell a display which stage a slot has reached.
 */
#include "battle/simulation/team/hand_dealer.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "core/log.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Logger kLog("HandDealer");
constexpr float kFirstDealPause = 0.7f;

}  // namespace

HandDealer::HandDealer(TeamHandler& team)
    : NextCard(team.Deck.TakeFromQueue()),
      NextCardCoolTimer(team.Battle().Clock.Steps),
      _team(team),
      _teamLifetime(&team) {
  for (BattleSpellCard* card : team.Deck.BattleSpellCards) {
    if (card != team.Deck.UltimateSpellCard) Slots.push_back({card});
  }
  team.Battle().AddListener(*this);
  team.Battle().Tasks.Start(ProcessDeals());
}

HandDealer::~HandDealer() {
  if (_teamLifetime.IsAlive()) _team.Battle().RemoveListener(*this);
}

void HandDealer::OnSpellCardCasted(int teamId, int spellCardId, int, bool, Vec3) {
  // The ultimate is passed over here because it has no entry in `Slots`.
  if (teamId != _team.Id || _team.Deck.Find(spellCardId) == _team.Deck.UltimateSpellCard) return;
  const int slot = FindCastSlot(spellCardId);
  if (slot < 0) {
    kLog.GameErrorFormat("OnSpellCardCasted", "invalid OnSpellCardCasted",
                         "spellCardId={} PlayAlone={} NextSpellCard={}", spellCardId, _team.Battle().Context.PlayAlone,
                         NextCard ? NextCard->SpellCard.Id : 0);
  } else if (Slots[slot].Card == _team.BoosterStateContext.DiscountSpellCardWithoutDraw) {
    SlotKept(slot);
  } else {
    Slots[slot] = {nullptr, ++_usedSpellCardOrder};
    SlotEmptied(slot);
  }
}

int HandDealer::FindCastSlot(int spellCardId) const {
  int found = -1;
  for (int i = 0; i < std::ssize(Slots); ++i) {
    if (!Slots[i].Card || Slots[i].Card->SpellCard.Id != spellCardId) continue;
    // Of two copies of a spell, the one that was cast has already left the hand.
    if (!_team.Deck.IsInHand(*Slots[i].Card)) return i;
    if (found < 0) found = i;
  }
  return found;
}

// The lowest stamp wins: if slot 2 was emptied as cast 5 and slot 0 as cast 6, slot 2 is filled
// first. With neither a preview nor a queued card there is nothing to deal.
int HandDealer::FindSlotToFill() const {
  if (!NextCard && _team.Deck.SpellCardQueue.empty()) return -1;
  int found = -1;
  for (int i = 0; i < std::ssize(Slots); ++i) {
    if (!Slots[i].Card && (found < 0 || Slots[i].UsedOrder < Slots[found].UsedOrder)) found = i;
  }
  return found;
}

Task HandDealer::ProcessDeals() {
  for (;;) {
    co_await WaitUntil{[this] { return _team.InBattle && !NextCardCoolTimer.Active() && FindSlotToFill() >= 0; }};
    // The first deal of a run waits at least 0.1 + 0.7 seconds, later ones 0.1 plus one step,
    // unless the preview's timer has longer to go.
    float pause = kFirstDealPause;
    for (int slot = FindSlotToFill(); slot >= 0; slot = FindSlotToFill()) {
      co_await ProcessDrawWithNextCard(slot, kSpellCardHideDuation + pause);
      pause = kFixedStep;
    }
  }
}

Task HandDealer::ProcessDrawWithNextCard(int slot, float minimumDelay) {
  SpellDeck& deck = _team.Deck;
  // A deck no larger than the hand has nothing to preview.
  Slots[slot].Card = NextCard ? NextCard : deck.TakeFromQueue();
  deck.BattleSpellCards.push_back(Slots[slot].Card);
  DealBegan(slot);
  // `NextCard` still points at the card being dealt during this wait and moves on only afterwards.
  co_await _team.Battle().WaitFixedSeconds(std::max(minimumDelay, NextCardCoolTimer.RemainTime()));
  NextCardCoolTimer.Start(GameRule::Data().FillBattleCardSlotCoolTimeSeconds);
  NextCard = deck.TakeFromQueue();
  DealLanded(slot);
}

}  // namespace velmor
