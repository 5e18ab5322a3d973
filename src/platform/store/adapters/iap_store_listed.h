#pragma once

#include <optional>

#include "data/rows/shop_product.h"
#include "platform/clients/store_clients.h"
#include "platform/store/adapters/iap_store_base.h"

namespace velmor {

// What the real stores have in common: they know a product by an id of their own, which is a column of the shop's
// table, and answer a while after they are asked. A product without such an id is not sold there.
class IapStoreListed : public IapStoreBase {
 public:
  bool HasProducts() const override { return !Products().empty(); }
  Task ProcessLoadStore() override;
  bool IsOnSale(int productId) const override;
  std::string GetStoreProductId(int productId) const override;
  std::string GetStoreProductPrice(int productId) const override;

 protected:
  explicit IapStoreListed(std::string ShopProduct::* storeIdColumn) : _storeIdColumn(storeIdColumn) {}

  virtual const std::vector<StoreProduct>& Products() const = 0;
  // Says why not, in the log, when the store cannot be asked at all.
  virtual bool CanLoad() const { return true; }
  // Clears `_isLoadingStore` when the store has answered, or when there is no point in asking.
  virtual void StartLoading(const std::vector<std::string>& storeProductIds) = 0;

  // 0 when no row has that id.
  int FindProductId(const std::string& storeProductId) const;
  void FillPrice(InAppPurchaseTemplate& purchase) const;
  // Makes the request, and waits until a handler has set `_currentBillingResult`.
  ValueTask<IapBillingResult> Ask(std::function<void()> request);

  bool _isLoadingStore = false;
  std::optional<IapBillingResult> _currentBillingResult;

 private:
  std::string ShopProduct::* _storeIdColumn;
};

}  // namespace velmor
