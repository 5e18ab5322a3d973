#include "platform/store/adapters/iap_store_editor.h"

#include "data/rows/shop_product.h"

namespace velmor {
namespace {

// No real product costs this, so such a purchase stands out in the server's records.
constexpr float kMarkerPrice = 972837.0f;
constexpr char kCurrency[] = "KRW";

}  // namespace

bool IapStoreEditor::IsOnSale(int productId) const {
  const ShopProduct* product = ShopProduct::Table().TryGet(productId);
  return product && product->OnSale;
}

std::string IapStoreEditor::GetStoreProductPrice(int productId) const {
  const ShopProduct* product = ShopProduct::Table().TryGet(productId);
  return product ? fmt::format("{} {}", kCurrency, product->Price) : "";
}

ValueTask<IapBillingResult> IapStoreEditor::ProcessPurchaseInternal(int productId, int64_t tid) {
  co_return IapBillingResult{
      {IapResponseCode::Ok},
      {.ProductId = productId, .Tid = tid, .Price = kMarkerPrice, .PriceCurrencyCode = kCurrency}};
}

}  // namespace velmor
