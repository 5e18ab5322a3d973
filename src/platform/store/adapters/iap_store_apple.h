#pragma once

#include "platform/store/adapters/iap_store_listed.h"

namespace velmor {

// The App Store. It has no room for the game server's transaction id, and no inventory either: the transactions that
// earlier runs left open arrive while the store loads, and are collected as the unfinished ones.
class IapStoreApple : public IapStoreListed {
 public:
  IapStoreApple(PaymentClient& client, const std::string& applicationId);

  bool IsConnected() const override { return _client.IsStoreLoaded(); }
  bool HasUnfinishedPurchases() const override { return !_unfinishedPurchases.empty(); }
  bool IsReadyToProcessUnfinishedPurchases() const override { return IsConnected() || _isLoadingStore; }
  std::vector<InAppPurchaseTemplate> UnfinishedPurchases() const override;
  void CancelResumePurchases(const std::vector<InAppPurchaseTemplate>& purchases) override;

 private:
  const std::vector<StoreProduct>& Products() const override { return _client.Products; }
  void StartLoading(const std::vector<std::string>& storeProductIds) override;
  ValueTask<IapBillingResult> ProcessPurchaseInternal(int productId, int64_t tid) override;
  Task ProcessConsumeInternal(InAppPurchaseTemplate purchase) override;

  void OnStoreKitInited(const std::optional<PaymentClient::StoreError>& error);
  void OnTransactionCompleted(const PaymentClient::Transaction& transaction);

  PaymentClient& _client;
  std::vector<InAppPurchaseTemplate> _unfinishedPurchases;
};

}  // namespace velmor
