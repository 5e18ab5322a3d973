#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/record.h"
#include "data/enums/account.h"
#include "data/goods/goods.h"
#include "model/chest_open_result.h"

// Buying in the shop, for game currency or for money.
namespace velmor {

struct PrBuyShopProduct {
  std::vector<velmor::Goods> Goods;
  VELMOR_RECORD(PrBuyShopProduct);
};

struct PqBuyShopProduct {
  using Reply = PrBuyShopProduct;
  int ProductId = 0;
  VELMOR_RECORD(PqBuyShopProduct);
};

struct PqBuySummonerCard {
  int ProductId = 0;
  int SummonerCardId = 0;
  VELMOR_RECORD(PqBuySummonerCard);
};

struct PqBuyChampionCard {
  int ProductId = 0;
  int ChampionCardId = 0;
  VELMOR_RECORD(PqBuyChampionCard);
};

struct PrBuyChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_RECORD(PrBuyChest);
};

struct PqBuyChest {
  using Reply = PrBuyChest;
  int ProductId = 0;
  int ChestId = 0;
  VELMOR_RECORD(PqBuyChest);
};

struct PrGetDailyProduct {
  std::vector<velmor::Goods> Goods;
  std::vector<ChestOpenResult> ChestOpenResults;
  VELMOR_RECORD(PrGetDailyProduct);
};

struct PqGetDailyProduct {
  using Reply = PrGetDailyProduct;
  int ProductId = 0;
  VELMOR_RECORD(PqGetDailyProduct);
};

struct PrGetAdReward {
  Goods Reward;
  VELMOR_RECORD(PrGetAdReward);
};

struct PqGetAdReward {
  using Reply = PrGetAdReward;
  VELMOR_RECORD(PqGetAdReward);
};

struct PqRefreshShop {
  VELMOR_RECORD(PqRefreshShop);
};

struct PrBuyCashProductPrepare {
  int64_t Tid = 0;
  VELMOR_RECORD(PrBuyCashProductPrepare);
};

// Opens the transaction that the store's receipt will refer to.
struct PqBuyCashProductPrepare {
  using Reply = PrBuyCashProductPrepare;
  int ProductId = 0;
  MarketType Market{};
  VELMOR_RECORD(PqBuyCashProductPrepare);
};

// A store's proof of a purchase. Never log it.
struct ReceiptInfo {
  int64_t Tid = 0;
  MarketType Market{};
  float Price = 0;
  std::optional<std::string> ReceiptKey;
  std::optional<std::string> ReceiptEncrypted;
  std::optional<std::string> ReceiptJson;
  std::optional<std::string> StoreProductId;
  std::optional<std::string> Date;
  VELMOR_RECORD(ReceiptInfo);
};

struct PrBuyCashProduct {
  std::vector<velmor::Goods> Goods;
  std::vector<ChestOpenResult> ChestOpenResults;
  VELMOR_RECORD(PrBuyCashProduct);
};

struct PqBuyCashProduct {
  using Reply = PrBuyCashProduct;
  int ProductId = 0;
  std::optional<velmor::ReceiptInfo> ReceiptInfo;
  VELMOR_RECORD(PqBuyCashProduct);
};

}  // namespace velmor
