#pragma once

#include <deque>
#include <span>
#include <vector>

#include "battle/simulation/team/battle_cards.h"

namespace velmor {

// A side's spell cards: the hand, the queue that it is refilled from, and the ultimate, which joins the hand at a set
// time and never leaves it. A card that is cast goes to the back of the queue.
class SpellDeck {
 public:
  enum class Order { Shuffled, AsListed };

  // Every card but the ultimate, as first dealt.
  std::vector<BattleSpellCard*> BaseBattleSpellCards;
  std::deque<BattleSpellCard*> SpellCardQueue;
  // The hand.
  std::vector<BattleSpellCard*> BattleSpellCards;
  BattleSpellCard* UltimateSpellCard = nullptr;

  // Only the first ultimate in a deck counts as one. 0 when there is none.
  static int FindUltimateId(std::span<const int> spellCardIds);

  // Ids below 1 are empty slots. A shuffle draws from the battle's generator, so every client deals alike.
  void Deal(const TeamHandler& team, std::span<const int> spellCardIds, Order order);
  // Back to the first hand and queue.
  void InitSpellCardQueue();

  BattleSpellCard* Find(int spellCardId) const;
  bool IsInHand(const BattleSpellCard& card) const;
  // Null when the queue is empty.
  BattleSpellCard* TakeFromQueue();
  void Draw();
  void Discard(BattleSpellCard& card);
  // Only the first call counts.
  void UnlockUltimate(float initCoolTimeSeconds);

 private:
  std::deque<BattleSpellCard> _cards;
};

}  // namespace velmor
