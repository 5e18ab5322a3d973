/*
 * Answers the store's calls on the spot, with no connection to open, no product list to fetch and
 * no handler to wait for. It keeps no purchases, so none comes back as unfinished and consuming
 * one does nothing.
 */
#pragma once

#include "platform/store/adapters/iap_store_base.h"

namespace velmor {

// For developers: it sells everything at once, without a payment and without a receipt.
class IapStoreEditor : public IapStoreBase {
 public:
  bool IsConnected() const override { return true; }
  bool HasProducts() const override { return true; }
  bool HasUnfinishedPurchases() const override { return false; }
  std::vector<InAppPurchaseTemplate> UnfinishedPurchases() const override { return {}; }
  Task ProcessLoadStore() override { co_return; }
  bool IsOnSale(int productId) const override;
  // Empty even for a product on sale, as IsOnSale goes by the shop's table here.
  std::string GetStoreProductId(int) const override { return {}; }
  std::string GetStoreProductPrice(int productId) const override;

 private:
  ValueTask<IapBillingResult> ProcessPurchaseInternal(int productId, int64_t tid) override;
  Task ProcessConsumeInternal(InAppPurchaseTemplate) override { co_return; }
};

}  // namespace velmor
