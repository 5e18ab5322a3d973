// One platform's store behind the calls that a purchase needs. An adapter translates the store's results and logs them,
// and never shows the player anything. It carries one purchase at a time, from the payment until it is consumed or
// cancelled, and waits for the store without a time limit.
#pragma once

#include <string>
#include <vector>

#include "core/logging/debug.h"
#include "core/tasks/task.h"
#include "platform/store/iap_types.h"

namespace velmor {

class IapStoreBase : public Referable {
 public:
  virtual ~IapStoreBase() = default;

  // 0 when no purchase is in flight.
  int PurchasingProductId() const { return _purchasingProductId; }
  bool IsPurchasing() const { return _purchasingProductId > 0; }

  // Takes the payment. Whatever the answer, the product stays in flight.
  ValueTask<IapBillingResult> ProcessPurchase(int productId, int64_t tid);
  // Refused while another product is in flight.
  Task ProcessConsume(InAppPurchaseTemplate purchase);
  // The store keeps a purchase that was paid for, and it comes back as an unfinished one.
  void CancelPurchase() { _purchasingProductId = 0; }

  virtual bool IsConnected() const = 0;
  virtual bool HasProducts() const = 0;
  virtual bool HasUnfinishedPurchases() const = 0;
  virtual bool IsReadyToProcessUnfinishedPurchases() const { return IsConnected(); }
  virtual std::vector<InAppPurchaseTemplate> UnfinishedPurchases() const = 0;
  // For resumed purchases that the server has refused.
  virtual void CancelResumePurchases(const std::vector<InAppPurchaseTemplate>&) {}

  // Ends at once when the store is connected.
  virtual Task ProcessLoadStore() = 0;

  virtual bool IsOnSale(int productId) const = 0;
  virtual std::string GetStoreProductId(int productId) const = 0;
  virtual std::string GetStoreProductPrice(int productId) const = 0;

 private:
  virtual ValueTask<IapBillingResult> ProcessPurchaseInternal(int productId, int64_t tid) = 0;
  virtual Task ProcessConsumeInternal(InAppPurchaseTemplate purchase) = 0;

  int _purchasingProductId = 0;
};

}  // namespace velmor
