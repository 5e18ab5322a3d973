#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/enums/cards.h"
#include "data/goods/prob_item.h"
#include "data/tables/table_row.h"

namespace velmor {

// A chest of one type, rarity and tier, which together make its id. Ranges include both ends. A count with a fraction
// is an expected value: 2.3 gives three with a chance of 0.3, otherwise two.
struct Chest : TableRow<Chest> {
  VELMOR_RECORD(Chest);

  // -1 when there is no such chest.
  static int GetChestId(ChestType chestType, ChestRarityType rarity, uint8_t tierLevel);
  static const Chest* GetChest(ChestType chestType, ChestRarityType rarity, uint8_t tierLevel);
  // Deals `cardCount` copies out to picked cards: one each as far as they go, the rest at random, favouring the first.
  static void SetRewardCardsCount(std::span<Goods> goods, int cardCount);

  int Id = 0;
  std::string Name;
  int Tier = 0;
  ChestType Type{};
  ChestRarityType Rarity{};
  int UnlockTime = 0;  // Seconds.
  int AdUnlockTime = 0;
  float AdAppearChance = 0;
  int ChestPrice = 0;
  int MaxExp = 0;
  int MinExp = 0;
  int MaxGold = 0;
  int MinGold = 0;
  int MaxDust = 0;
  int MinDust = 0;
  int MaxGem = 0;
  int MinGem = 0;
  int TotalCardCount = 0;  // Summoners take their copies first, then the extra rewards, and champions the rest.
  float SummonerCardTypeCount = 0;
  float SummonerCardCount = 0;
  std::vector<ProbItem> SummonerCardProbItems;
  float ChampionCardTypeCount = 0;
  std::vector<ProbItem> ChampionCardProbItems;
  float ExtraRewardCount = 0;
  std::vector<ProbItem> ExtraRewardProbItems;
};

}  // namespace velmor
