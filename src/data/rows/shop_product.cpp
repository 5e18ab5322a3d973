#include "data/rows/shop_product.h"

namespace velmor {

VELMOR_FIELDS(ShopProduct, Id, Name, Description, OnSale, ReplacementId, GoogleProductId, AppleProductId, Type, Value,
              PaymentType, Price, SortOrder, TierLevel, FestivalType, PurchaseCoolTimeDays, ReceiptCount, BuyCountMax,
              Goods, BuyCountBonusGoods);

}  // namespace velmor
