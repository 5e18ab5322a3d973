// Buying in the shop. The caller checks the price and the limits first: offline nobody else does. Purchases hold the
// goods bar, so the caller animates what was gained.
#pragma once

#include "data/rows/shop_product.h"
#include "net/requests/operation.h"
#include "net/requests/request_view.h"
#include "protocol/messages/shop.h"

namespace velmor::ShopTaskProcessor {

// For gold, gems or dust.
Operation<> ProcessBuyShopProduct(const ShopProduct& product);
// One of today's cards: the product, and the card that it offers.
Operation<> ProcessBuySummonerCard(int shopProductId, int cardId);
Operation<> ProcessBuyChampionCard(int shopProductId, int championCardId);
Operation<ChestOpenResult> ProcessBuyChest(const ShopProduct& product, int chestId);

// Hands the purchase to the store. Offline the goods are free.
void ProcessBuyCashProduct(CashPurchase purchase);

// These two are refused offline.
Operation<> ProcessGetAdReward();
Operation<PrGetDailyProduct> ProcessGetDailyProduct(int productId);

// Fails quietly. The new offers arrive as a change of the user.
Operation<> ProcessRefreshShop();

}  // namespace velmor::ShopTaskProcessor
