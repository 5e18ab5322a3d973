/*
 * Marks which product is in flight around the adapter's own payment and consume steps. The mark
 * outlives the payment and is cleared once the consume ends, so the two calls together make up one
 * purchase.
 */
#include "platform/store/adapters/iap_store_base.h"

namespace velmor {

ValueTask<IapBillingResult> IapStoreBase::ProcessPurchase(int productId, int64_t tid) {
  Debug::LogFormat("[IAP] ProcessPurchase start: {}", productId);
  _purchasingProductId = productId;
  const auto result = co_await ProcessPurchaseInternal(productId, tid);
  Debug::LogFormat("[IAP] ProcessPurchase finished: {}", productId);
  // A result without a value becomes the default one, whose code is Fail.
  co_return result.value_or(IapBillingResult{});
}

Task IapStoreBase::ProcessConsume(InAppPurchaseTemplate purchase) {
  Debug::LogFormat("[IAP] ProcessConsume start: {}", purchase.ToString());
  // With nothing in flight, as when an unfinished purchase is resumed, any product is accepted.
  if (IsPurchasing() && _purchasingProductId != purchase.ProductId) {
    Debug::LogWarningFormat("[IAP] ProcessConsume failed: wrong productId ({}/{})", _purchasingProductId,
                            purchase.ProductId);
    co_return;
  }
  _purchasingProductId = purchase.ProductId;
  co_await ProcessConsumeInternal(purchase);
  _purchasingProductId = 0;
  Debug::LogFormat("[IAP] ProcessConsume finished: {}", purchase.ToString());
}

}  // namespace velmor
