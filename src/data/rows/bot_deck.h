#pragma once

#include <string>
#include <vector>

#include "data/enums/cards.h"
#include "data/tables/table_row.h"

namespace velmor {

// The deck of a computer opponent. A champion slot with roles is filled at random, and its fixed champion stands in
// when nobody fits.
struct BotDeck : TableRow<BotDeck> {
  VELMOR_RECORD(BotDeck);

  std::vector<int> GetChampionCards() const;
  // With the random slots filled from what that tier has unlocked.
  std::vector<int> GetChampionCards(int botUserTierLevel) const;
  std::vector<int> GetSpellCards() const;
  std::vector<int> GetRunes() const;

  int Id = 0;
  std::string Name;
  int SummonerCardId = 0;
  int ChampionCardId0 = 0;
  int ChampionCardId1 = 0;
  int ChampionCardId2 = 0;
  ChampionTypeFlag RandomChampionType0{};
  ChampionTypeFlag RandomChampionType1{};
  ChampionTypeFlag RandomChampionType2{};
  int SpellCardId0 = 0;
  int SpellCardId1 = 0;
  int SpellCardId2 = 0;
  int SpellCardId3 = 0;
  int SpellCardId4 = 0;
  int SpellCardId5 = 0;
  int SpellCardId6 = 0;
  int SpellCardId7 = 0;

  int RuneId0 = 0;
  int RuneId1 = 0;
  int RuneId2 = 0;
  int RuneId3 = 0;
  int RuneId4 = 0;
  int RuneId5 = 0;
  int RuneId6 = 0;
};

}  // namespace velmor
