#include "protocol/messages/shop.h"

namespace velmor {

VELMOR_FIELDS(PrBuyShopProduct, Goods);
VELMOR_FIELDS(PqBuyShopProduct, ProductId);
VELMOR_FIELDS(PqBuySummonerCard, ProductId, SummonerCardId);
VELMOR_FIELDS(PqBuyChampionCard, ProductId, ChampionCardId);
VELMOR_FIELDS(PrBuyChest, ChestOpenResult);
VELMOR_FIELDS(PqBuyChest, ProductId, ChestId);
VELMOR_FIELDS(PrGetDailyProduct, Goods, ChestOpenResults);
VELMOR_FIELDS(PqGetDailyProduct, ProductId);
VELMOR_FIELDS(PrGetAdReward, Reward);
VELMOR_FIELDS(PqGetAdReward);
VELMOR_FIELDS(PqRefreshShop);
VELMOR_FIELDS(PrBuyCashProductPrepare, Tid);
VELMOR_FIELDS(PqBuyCashProductPrepare, ProductId, Market);
VELMOR_FIELDS(ReceiptInfo, Tid, Market, Price, ReceiptKey, ReceiptEncrypted, ReceiptJson, StoreProductId, Date);
VELMOR_FIELDS(PrBuyCashProduct, Goods, ChestOpenResults);
VELMOR_FIELDS(PqBuyCashProduct, ProductId, ReceiptInfo);

}  // namespace velmor
