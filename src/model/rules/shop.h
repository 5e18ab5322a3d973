// What a product costs this player, whether they may buy it, and when offers come and go. The server decides a purchase
// by the same rules, so prices must come out exactly as here.
#pragma once

#include "data/enums/result_code.h"
#include "data/rows/chest.h"
#include "data/rows/shop_product.h"
#include "model/user/user_context.h"

namespace velmor::UserExtensions {

// The key of the arena offers in `ProductReappearTime`.
inline constexpr const char* kArenaProductFamily = "ArenaProduct";

// The normal chest that a chest product sells to a player of that tier, or null when the tier has none.
const Chest* FindChestOfProduct(const ShopProduct& product, uint8_t tierLevel);
// After any festival's discount. A chest costs what it does at the player's tier; throws when that tier has none.
int GetShopProductPrice(const TrackableUserContext& uc, const ShopProduct& product);
// The balance first, then whether it is on sale and can be received. `goods` is today's card, for a card product.
ResultCode CheckBuyProductCondition(const TrackableUserContext& uc, const ShopProduct& product,
                                    std::optional<Goods> goods = {});
ResultCode CheckGainShopProduct(const TrackableUserContext& uc, const ShopProduct& product,
                                std::optional<Goods> goods = {});
ResultCode CheckGainArenaProduct(const TrackableUserContext& uc, const ShopProduct& product);
ResultCode CheckGainEventProduct(const TrackableUserContext& uc, const ShopProduct& product);
bool IsValidProductOf(const ShopProduct& product, ShopProductType type);

// Offers the product of a newly reached tier, unless another offer is running or it has been bought.
void SetArenaProduct(TrackableUserContext& uc, uint8_t newTierLevel);
inline void MarkArenaProductBuy(TrackableUserContext& uc, int arenaProductId) {
  SetIdFlag(uc.ArenaProductsState, arenaProductId);
}
inline bool IsArenaProductBuyInternal(const TrackableUserContext& uc, int arenaProductId) {
  return HasIdFlag(uc.ArenaProductsState, arenaProductId);
}
// Buying the product that it replaces counts too.
bool IsArenaProductBuy(const TrackableUserContext& uc, const ShopProduct& arenaProduct);

// When today's cards are due to be replaced: at the shop's hour, on the day after the last time.
DateTime GetShopRefreshTime(const TrackableUserContext& uc);
bool IsAlreadyPastShopRefreshTime(const TrackableUserContext& uc);
ResultCode CheckRefreshShopTime(const TrackableUserContext& uc);

// The smallest date when it was never bought.
DateTime GetProductBuyTime(const TrackableUserContext& uc, const ShopProduct& product);
// The wait between two purchases counts calendar days.
std::optional<int> GetPurchaseElapsedDays(const TrackableUserContext& uc, const ShopProduct& product);
int GetPurchaseRemainCoolTimeDays(const TrackableUserContext& uc, const ShopProduct& product);
bool CanPurchaseProduct(const TrackableUserContext& uc, const ShopProduct& product);

}  // namespace velmor::UserExtensions
