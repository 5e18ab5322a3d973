#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/account.h"
#include "data/goods/goods.h"
#include "model/chest_open_result.h"
#include "protocol/message_base.h"

// Buying in the shop, for game currency or for money.
namespace velmor {

struct PrBuyShopProduct {
  std::vector<velmor::Goods> Goods;
  VELMOR_MESSAGE(PrBuyShopProduct);
};

struct PqBuyShopProduct {
  using Reply = PrBuyShopProduct;
  int ProductId = 0;
  VELMOR_MESSAGE(PqBuyShopProduct);
};

struct PqBuySummonerCard {
  int ProductId = 0;
  int SummonerCardId = 0;
  VELMOR_MESSAGE(PqBuySummonerCard);
};

struct PqBuyChampionCard {
  int ProductId = 0;
  int ChampionCardId = 0;
  VELMOR_MESSAGE(PqBuyChampionCard);
};

struct PrBuyChest {
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_MESSAGE(PrBuyChest);
};

struct PqBuyChest {
  using Reply = PrBuyChest;
  int ProductId = 0;
  int ChestId = 0;
  VELMOR_MESSAGE(PqBuyChest);
};

struct PrGetDailyProduct {
  std::vector<velmor::Goods> Goods;
  std::vector<ChestOpenResult> ChestOpenResults;
  VELMOR_MESSAGE(PrGetDailyProduct);
};

struct PqGetDailyProduct {
  using Reply = PrGetDailyProduct;
  int ProductId = 0;
  VELMOR_MESSAGE(PqGetDailyProduct);
};

struct PrGetAdReward {
  Goods Reward;
  VELMOR_MESSAGE(PrGetAdReward);
};

struct PqGetAdReward {
  using Reply = PrGetAdReward;
  VELMOR_MESSAGE(PqGetAdReward);
};

struct PqRefreshShop {
  VELMOR_MESSAGE(PqRefreshShop);
};

struct PrBuyCashProductPrepare {
  int64_t Tid = 0;
  VELMOR_MESSAGE(PrBuyCashProductPrepare);
};

// Opens the transaction that the store's receipt will refer to.
struct PqBuyCashProductPrepare {
  using Reply = PrBuyCashProductPrepare;
  int ProductId = 0;
  MarketType Market{};
  VELMOR_MESSAGE(PqBuyCashProductPrepare);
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
  VELMOR_MESSAGE(PrBuyCashProduct);
};

struct PqBuyCashProduct {
  using Reply = PrBuyCashProduct;
  int ProductId = 0;
  std::optional<velmor::ReceiptInfo> ReceiptInfo;
  VELMOR_MESSAGE(PqBuyCashProduct);
};

}  // namespace velmor
