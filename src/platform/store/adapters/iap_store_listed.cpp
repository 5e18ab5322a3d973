/*
 * Loads a store's products and turns its later answers into results that a coroutine can await.
 * The adapter's handlers drive both waits: one ends when they clear the loading flag, the other
 * when they set the current billing result. There is a single slot for that result, so only one
 * request may be open at a time.
 */
#include "platform/store/adapters/iap_store_listed.h"

namespace velmor {

Task IapStoreListed::ProcessLoadStore() {
  // A purchase may come while the load that the main scene started is still running, and joins it.
  if (_isLoadingStore || IsConnected()) {
    // Connected does not yet mean loaded, as the product list may still be on its way, so the flag
    // decides and not the connection.
    co_await WaitWhile{[this] { return _isLoadingStore; }};
    co_return;
  }
  if (!CanLoad()) co_return;
  Debug::LogFormat("[IAP] ProcessLoadStore: start");
  std::vector<std::string> storeProductIds;
  for (const ShopProduct& product : ShopProduct::Table()) {
    if (!(product.*_storeIdColumn).empty()) storeProductIds.push_back(product.*_storeIdColumn);
  }
  // Raised before the request: a handler that answers inside StartLoading clears it, and raising
  // it afterwards would leave the wait without an end.
  _isLoadingStore = true;
  StartLoading(storeProductIds);
  co_await WaitWhile{[this] { return _isLoadingStore; }};
  Debug::LogFormat("[IAP] ProcessLoadStore: finished");
}

bool IapStoreListed::IsOnSale(int productId) const {
  // A store id that is not empty proves that the row exists, so the lookup by index is reached
  // only for a known product.
  return !GetStoreProductId(productId).empty() && ShopProduct::Table()[productId].OnSale;
}

std::string IapStoreListed::GetStoreProductId(int productId) const {
  const ShopProduct* product = ShopProduct::Table().TryGet(productId);
  return product ? product->*_storeIdColumn : "";
}

std::string IapStoreListed::GetStoreProductPrice(int productId) const {
  const std::string storeProductId = GetStoreProductId(productId);
  for (const StoreProduct& product : Products()) {
    if (product.Id == storeProductId && product.IsAvailable) return product.LocalizedPrice;
  }
  return {};
}

int IapStoreListed::FindProductId(const std::string& storeProductId) const {
  // Rows that this store does not sell have an empty id, and an empty search would match the first
  // of them.
  if (storeProductId.empty()) return 0;
  const ShopProduct* product =
      ShopProduct::Table().Find([&](const ShopProduct& row) { return row.*_storeIdColumn == storeProductId; });
  return product ? product->Id : 0;
}

void IapStoreListed::FillPrice(InAppPurchaseTemplate& purchase) const {
  const auto product = std::ranges::find(Products(), purchase.StoreProductId, &StoreProduct::Id);
  // A product that the store does not list keeps the price and currency it came with.
  if (product == Products().end()) return;
  purchase.Price = product->Price;
  purchase.PriceCurrencyCode = product->CurrencyCode;
}

ValueTask<IapBillingResult> IapStoreListed::Ask(std::function<void()> request) {
  // Emptied before the request, so that an old answer cannot end the wait and a new one given
  // inside the call is not lost.
  _currentBillingResult.reset();
  request();
  co_await WaitUntil{[this] { return _currentBillingResult.has_value(); }};
  co_return *_currentBillingResult;  // NOLINT(bugprone-unchecked-optional-access): the wait ends once it is set
}

}  // namespace velmor
