/*
 * Registers the fields of a shop product.
 */
#include "data/rows/shop_product.h"

#include "data/entity_id.h"

namespace velmor {

// Both goods lists carry the `Verification` option, but only `Goods` is optional, so absent and
// empty differ there.
VELMOR_FIELDS(ShopProduct, (Id, EidCategory{EidHelper::Category::ShopProduct}), Name, Description, OnSale,
              ReplacementId, GoogleProductId, AppleProductId, Type, Value, PaymentType, Price, SortOrder, TierLevel,
              FestivalType, PurchaseCoolTimeDays, ReceiptCount, BuyCountMax, (Goods, Verification{}),
              (BuyCountBonusGoods, Verification{}));

}  // namespace velmor
