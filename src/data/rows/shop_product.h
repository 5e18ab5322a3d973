#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/goods/goods.h"
#include "data/tables/table_row.h"

namespace velmor {

VELMOR_ENUM(ShopProductType, int, None, Gem, Gold, Package, SummonerCard, ChampionCard, Upgrade, Chest, Arena, Daily,
            Event);

VELMOR_ENUM(PaymentType, int, None, Cash, Gem, Gold, Dust);

// The one kind of offer that a festival may make on a product.
VELMOR_ENUM(ShopProductFestivalType, int, None, DailyFreeCount, DiscountRate, FirstOrderBonus);

// Something the shop sells, for real money or for a currency of the game.
struct ShopProduct : TableRow<ShopProduct> {
  VELMOR_RECORD(ShopProduct);

  int Id = 0;
  std::string Name;
  std::string Description;
  bool OnSale = false;
  int ReplacementId = 0;  // Buying that product counts as buying this one.
  std::string GoogleProductId;
  std::string AppleProductId;
  ShopProductType Type{};
  int Value = 0;  // For a chest its rarity; the price is then the chest's at the buyer's tier.
  velmor::PaymentType PaymentType{};
  int Price = 0;
  int SortOrder = 0;
  uint8_t TierLevel = 0;
  ShopProductFestivalType FestivalType{};
  int PurchaseCoolTimeDays = 0;
  int16_t ReceiptCount = 0;                         // How many times a daily product pays out.
  int16_t BuyCountMax = 0;                          // 0 for no limit.
  std::optional<std::vector<velmor::Goods>> Goods;  // Absent for today's cards.
  std::vector<velmor::Goods> BuyCountBonusGoods;
};

}  // namespace velmor
