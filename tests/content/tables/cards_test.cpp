/*
 * Checks that the card, deck, level and bot tables agree with each other. The tests walk the rows
 * and pass each condition to Require, along with the row, the column and the complaint. CheckDeck
 * holds the rules for a deck and serves both the bots' decks and those of new users; IsUnitOf ties
 * a card to a unit of the right kind.
 */
#include <set>

#include "content/tables/table_check.h"
#include "data/rows/ai.h"
#include "data/rows/bot_deck.h"
#include "data/rows/champion_card.h"
#include "data/rows/init_user.h"
#include "data/rows/levels.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

class Cards : public TableCheck {
 protected:
  // A battle takes every slot for filled.
  template <class Row, class Deck>
  static void CheckDeck(const Row& row, const Deck& deck) {
    // The row is what a complaint names, and the deck is what is examined: a BotDeck is both,
    // while an InitUser holds its deck in a field. The getters must return an id for each slot,
    // since the loops below index by slot.
    const std::vector<int> champions = deck.GetChampionCards(), spells = deck.GetSpellCards(), runes = deck.GetRunes();
    Require(SummonerCard::Table().ContainsKey(deck.SummonerCardId), row, "SummonerCardId", "names no summoner");
    for (const auto& ids : {champions, spells, runes}) {
      // A set drops repeats, so the ids 5, 5 and 7 leave two of three and fail.
      Require(std::set(ids.begin(), ids.end()).size() == ids.size(), row, "deck", "holds a card twice");
    }
    for (int slot = 0; slot < UserTeam::kChampionSlots; ++slot) {
      const ChampionCard* champion = ChampionCard::Table().TryGet(champions[slot]);
      Require(champion && champion->IsEnable, row, "ChampionCardId" + std::to_string(slot), "names no champion");
    }
    for (int slot = 0; slot < UserTeam::kSpellSlots; ++slot) {
      const SpellCard* spell = SpellCard::Table().TryGet(spells[slot]);
      // Slot 0 takes an ultimate and the other slots take none. A spell must also be common or
      // belong to the deck's own summoner.
      const bool fits = spell && spell->IsEnable && spell->IsUltimate == (slot == 0) &&
                        (spell->IsCommon() || spell->SummonerCardId == deck.SummonerCardId);
      Require(fits, row, "SpellCardId" + std::to_string(slot), "names no spell for this summoner and slot");
    }
    for (int slot = 0; slot < UserTeam::kRuneSlots; ++slot) {
      const Rune* rune = Rune::Table().TryGet(runes[slot]);
      const RuneType type = Rune::GetSlotRuneType(slot);
      // A slot of type All takes a rune of any type; other slots take only their own.
      Require(rune && rune->IsEnable && (type == RuneType::All || type == rune->Type), row,
              "RuneId" + std::to_string(slot), "names no rune for this slot");
    }
  }

  // An unknown id gives false, just like a unit of another kind, so callers need not look the unit
  // up first.
  static bool IsUnitOf(int unitId, UnitObjectType type) {
    const Unit* unit = Unit::Table().TryGet(unitId);
    return unit && unit->UnitObjectType == type;
  }
};

TEST_F(Cards, EveryDeckIsFullAndLegal) {
  for (const BotDeck& deck : BotDeck::Table()) CheckDeck(deck, deck);
  // With no rows the loop below would pass without having checked a deck.
  ASSERT_GT(InitUser::Table().Count(), 0);
  for (const InitUser& user : InitUser::Table()) {
    CheckDeck(user, user.Deck);
    Require(user.Level >= 1 && user.Level <= UserLevel::MaxLevel(), user, "Level", "is no level");
    Require(TierLevel::FindTierLevel(user.TierLevel), user, "TierLevel", "is no tier");
  }
}

TEST_F(Cards, ANewSummonerComesWithExactlyOneDeckOfSpells) {
  std::set<int> lastDigits;
  for (const SummonerCard& summoner : SummonerCard::Table()) {
    // The last digits must differ, so 101 and 201 could not both be summoners, and there is room
    // for ten at most.
    Require(lastDigits.insert(summoner.Id % 10).second, summoner, "Id", "ends like another summoner's");
    std::vector<const SpellCard*> basics = SpellCard::GetCardsAll(summoner.Id, false, true);
    // Leaves the spells that come with the summoner; those gained in another way would make the
    // count below too high.
    std::erase_if(basics,
                  [](const SpellCard* spell) { return !IsGainableOnGainingSummoner(spell->SpellCardCategory); });
    // The number must match the spell slots and exactly one must be an ultimate, which is what
    // CheckDeck asks of slot 0.
    const bool isDeck =
        basics.size() == UserTeam::kSpellSlots && std::ranges::count_if(basics, &SpellCard::IsUltimate) == 1;
    Require(isDeck, summoner, "Id", "needs one basic ultimate and, with the common ones, seven other basic spells");
  }
}

TEST_F(Cards, CardsStandForUnitsOfTheirKindAndCanBeReached) {
  for (const SummonerCard& card : SummonerCard::Table()) {
    Require(IsUnitOf(card.SummonerUnitId, UnitObjectType::Summoner), card, "SummonerUnitId", "is no summoner");
    Require(IsUnitOf(card.GuardTowerUnitId, UnitObjectType::GuardTower), card, "GuardTowerUnitId", "is no tower");
    // The last tier itself is allowed; a card above it could never be unlocked.
    Require(card.UnlockTierLevel <= TierLevel::MaxLevel(), card, "UnlockTierLevel", "is above the last tier");
  }
  for (const ChampionCard& card : ChampionCard::Table()) {
    Require(IsUnitOf(card.UnitId, UnitObjectType::Champion), card, "UnitId", "is no champion");
    Require(card.UnlockTierLevel <= TierLevel::MaxLevel(), card, "UnlockTierLevel", "is above the last tier");
  }
  for (const SpellCard& card : SpellCard::Table()) {
    // A cost equal to the full mana bar can still be paid.
    Require(card.ManaCost <= GameRule::Data().TotalManaBarCount, card, "ManaCost", "can never be paid");
  }
}

TEST_F(Cards, BotsHaveWhatTheyDrawFrom) {
  for (const Ai& ai : Ai::Table()) {
    // A delay is picked from this list, so it needs at least one entry.
    Require(!ai.AiStartDelay.empty(), ai, "AiStartDelay", "is empty");
    Require(!ai.AiActionDelay.empty(), ai, "AiActionDelay", "is empty");
    Require(ai.RandomAiValueForBattleLine >= 1, ai, "RandomAiValueForBattleLine", "must be at least 1");
    Require(ai.RandomAiValueForSpell >= 0, ai, "RandomAiValueForSpell", "must not be negative");
  }
}

}  // namespace
}  // namespace velmor
