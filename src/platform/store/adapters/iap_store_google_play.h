#pragma once

#include "platform/store/adapters/iap_store_listed.h"

namespace velmor {

// Google Play. The game server's transaction id travels with the purchase as its developer payload, and whatever is
// still in the store's inventory is unfinished.
class IapStoreGooglePlay : public IapStoreListed {
 public:
  IapStoreGooglePlay(BillingClient& client, std::string base64EncodedPublicKey);

  bool IsConnected() const override { return _client.IsConnected(); }
  bool HasUnfinishedPurchases() const override { return !_client.Inventory.Purchases.empty(); }
  std::vector<InAppPurchaseTemplate> UnfinishedPurchases() const override;

 private:
  const std::vector<StoreProduct>& Products() const override { return _client.Inventory.Products; }
  bool CanLoad() const override;
  void StartLoading(const std::vector<std::string>& storeProductIds) override;
  ValueTask<IapBillingResult> ProcessPurchaseInternal(int productId, int64_t tid) override;
  Task ProcessConsumeInternal(InAppPurchaseTemplate purchase) override;

  void OnBillingConnected(const BillingClient::Result& result);
  void OnInventoryRefreshed(const BillingClient::Result& result);
  void OnProductPurchased(const BillingClient::Result& result);
  void OnProductConsumed(const BillingClient::Result& result);

  BillingClient& _client;
  std::string _base64EncodedPublicKey;
};

}  // namespace velmor
