/*
 * Lists the fields of a computer opponent's deck and gathers its numbered card and rune columns
 * into vectors in slot order. The champion overload that takes a tier starts from the fixed ids
 * and overwrites the slots that have roles with draws from ChampionCard, so an id keeps its slot
 * position.
 */
#include "data/rows/bot_deck.h"

#include <array>

#include "data/entity_id.h"
#include "data/rows/champion_card.h"

namespace velmor {

VELMOR_FIELDS(BotDeck, (Id, EidCategory{EidHelper::Category::BotDeck}), Name, (SummonerCardId, Refers{"SummonerCard"}),
              (ChampionCardId0, Refers{"ChampionCard"}), (ChampionCardId1, Refers{"ChampionCard"}),
              (ChampionCardId2, Refers{"ChampionCard"}), RandomChampionType0, RandomChampionType1, RandomChampionType2,
              (SpellCardId0, Refers{"SpellCard"}), (SpellCardId1, Refers{"SpellCard"}),
              (SpellCardId2, Refers{"SpellCard"}), (SpellCardId3, Refers{"SpellCard"}),
              (SpellCardId4, Refers{"SpellCard"}), (SpellCardId5, Refers{"SpellCard"}),
              (SpellCardId6, Refers{"SpellCard"}), (SpellCardId7, Refers{"SpellCard"}), (RuneId0, Refers{"Rune"}),
              (RuneId1, Refers{"Rune"}), (RuneId2, Refers{"Rune"}), (RuneId3, Refers{"Rune"}),
              (RuneId4, Refers{"Rune"}), (RuneId5, Refers{"Rune"}), (RuneId6, Refers{"Rune"}));

std::vector<int> BotDeck::GetChampionCards() const { return {ChampionCardId0, ChampionCardId1, ChampionCardId2}; }

std::vector<int> BotDeck::GetChampionCards(int botUserTierLevel) const {
  const std::array roles = {RandomChampionType0, RandomChampionType1, RandomChampionType2};
  std::vector<int> ids = GetChampionCards();

  // Fixed champions are collected before the first draw, because a random slot may come ahead of a
  // fixed one. With roles in slot 0 and champion 7 fixed in slot 2, the draw for slot 0 already
  // leaves 7 out.
  std::vector<int> taken;
  for (size_t slot = 0; slot < roles.size(); ++slot) {
    if (roles[slot] == ChampionTypeFlag::None) taken.push_back(ids[slot]);
  }
  for (size_t slot = 0; slot < roles.size(); ++slot) {
    if (roles[slot] == ChampionTypeFlag::None) continue;
    const int picked = ChampionCard::GetRandomChampionCardIs(roles[slot], botUserTierLevel, taken);
    // The draw gives -1 when nobody fits, and the slot then keeps its fixed id. Whichever id ends
    // up here joins `taken`, so later draws pass over it.
    if (picked > 0) ids[slot] = picked;
    taken.push_back(ids[slot]);
  }
  return ids;
}

std::vector<int> BotDeck::GetSpellCards() const {
  return {SpellCardId0, SpellCardId1, SpellCardId2, SpellCardId3,
          SpellCardId4, SpellCardId5, SpellCardId6, SpellCardId7};
}

std::vector<int> BotDeck::GetRunes() const { return {RuneId0, RuneId1, RuneId2, RuneId3, RuneId4, RuneId5, RuneId6}; }

}  // namespace velmor
