/*
 * Lists the fields of a chest, finds a chest through the id made from its type, rarity and tier,
 * and spreads card copies over picked rewards by way of their ValueExtra.
 */
#include "data/rows/chest.h"

#include <algorithm>

#include "core/math/random.h"
#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(Chest, (Id, EidCategory{EidHelper::Category::Chest}), Name, Tier, Type, Rarity, UnlockTime, AdUnlockTime,
              AdAppearChance, ChestPrice, MaxExp, MinExp, MaxGold, MinGold, MaxDust, MinDust, MaxGem, MinGem,
              TotalCardCount, SummonerCardTypeCount, SummonerCardCount, (SummonerCardProbItems, Verification{}),
              ChampionCardTypeCount, (ChampionCardProbItems, Verification{}), ExtraRewardCount,
              (ExtraRewardProbItems, Verification{}));

int Chest::GetChestId(ChestType chestType, ChestRarityType rarity, uint8_t tierLevel) {
  const Chest* chest = GetChest(chestType, rarity, tierLevel);
  return chest ? chest->Id : -1;
}

const Chest* Chest::GetChest(ChestType chestType, ChestRarityType rarity, uint8_t tierLevel) {
  return Table().TryGet(EidHelper::GetChestId(chestType, rarity, tierLevel));
}

void Chest::SetRewardCardsCount(std::span<Goods> goods, int cardCount) {
  if (goods.empty() || cardCount <= 0) return;
  // With fewer copies than cards, only the first `cardCount` entries are written and the others
  // keep the ValueExtra they came with.
  for (Goods& card : goods.first(std::min<size_t>(goods.size(), cardCount))) {
    card.ValueExtra = 1;
    --cardCount;
  }
  // Each turn hands out at least one copy, so the loop ends, wrapping to the first card while
  // copies remain. With 10 copies for 3 cards, 7 are left after one each; draws of 4, 2 and 1 make
  // it 5, 3 and 2.
  for (size_t i = 0; cardCount > 0; i = (i + 1) % goods.size()) {
    const int copies = RandomUtility::GetRandomIntInclusive(1, cardCount);
    goods[i].ValueExtra += copies;
    cardCount -= copies;
  }
}

}  // namespace velmor
