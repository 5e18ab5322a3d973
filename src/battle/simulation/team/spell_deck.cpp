/*
 * Deals a side's cards and moves them between hand and queue. `_cards` owns the cards and the
 * other containers hold pointers into it, so a card changes place without being copied. Dealing
 * builds the base order, from which the queue is filled and the first hand drawn; after that cards
 * leave at the front of the queue and return at its back.
 */
#include "battle/simulation/team/spell_deck.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// So few keys make ties, and ties favour the listed order. The other client deals the same way, so it has to stay.
constexpr int kShuffleKeyCount = 100;

}  // namespace

int SpellDeck::FindUltimateId(std::span<const int> spellCardIds) {
  const auto found =
      std::ranges::find_if(spellCardIds, [](int id) { return id > 0 && SpellCard::Table()[id].IsUltimate; });
  return found == spellCardIds.end() ? 0 : *found;
}

void SpellDeck::Deal(const TeamHandler& team, std::span<const int> spellCardIds, Order order) {
  const int ultimateId = FindUltimateId(spellCardIds);
  // `_cards` is a deque, so adding more cards at its end leaves this pointer valid. A vector could
  // move them.
  if (ultimateId > 0) UltimateSpellCard = &_cards.emplace_back(SpellCard::Table()[ultimateId], team);

  struct KeyedId {
    int Key;
    int Id;
  };
  std::vector<KeyedId> deck;
  for (int id : spellCardIds) {
    // Repeats of the chosen ultimate are left out too, while a different second ultimate is dealt
    // as an ordinary card.
    if (id < 1 || id == ultimateId) continue;
    // A listed deck gets equal keys and keeps its order. Shuffled keys of 40, 7 and 40 for A, B
    // and C give B, A, C.
    deck.push_back({order == Order::Shuffled ? team.Battle().Random.NextIndex(kShuffleKeyCount) : 0, id});
  }
  std::ranges::stable_sort(deck, {}, &KeyedId::Key);

  for (KeyedId card : deck) BaseBattleSpellCards.push_back(&_cards.emplace_back(SpellCard::Table()[card.Id], team));
  InitSpellCardQueue();
}

void SpellDeck::InitSpellCardQueue() {
  // This takes an unlocked ultimate out of the hand as well, so it has to be unlocked again.
  BattleSpellCards.clear();
  SpellCardQueue.assign(BaseBattleSpellCards.begin(), BaseBattleSpellCards.end());
  for (int i = 0; i < GameRule::Data().BattleSpellCardSlotCount; ++i) Draw();
}

BattleSpellCard* SpellDeck::Find(int spellCardId) const {
  if (UltimateSpellCard && UltimateSpellCard->SpellCard.Id == spellCardId) return UltimateSpellCard;
  for (BattleSpellCard* card : BaseBattleSpellCards) {
    if (card->SpellCard.Id == spellCardId) return card;
  }
  return nullptr;
}

bool SpellDeck::IsInHand(const BattleSpellCard& card) const { return std::ranges::count(BattleSpellCards, &card) > 0; }

BattleSpellCard* SpellDeck::TakeFromQueue() {
  if (SpellCardQueue.empty()) return nullptr;
  BattleSpellCard* card = SpellCardQueue.front();
  SpellCardQueue.pop_front();
  return card;
}

void SpellDeck::Draw() {
  if (BattleSpellCard* card = TakeFromQueue()) BattleSpellCards.push_back(card);
}

void SpellDeck::Discard(BattleSpellCard& card) {
  const auto held = std::ranges::find(BattleSpellCards, &card);
  if (held != BattleSpellCards.end()) BattleSpellCards.erase(held);
  SpellCardQueue.push_back(&card);
}

void SpellDeck::UnlockUltimate(float initCoolTimeSeconds) {
  // A repeated call leaves the running cool-down alone.
  if (!UltimateSpellCard || IsInHand(*UltimateSpellCard)) return;
  BattleSpellCards.push_back(UltimateSpellCard);
  if (initCoolTimeSeconds > 0) UltimateSpellCard->StartCoolDown(initCoolTimeSeconds);
}

}  // namespace velmor
