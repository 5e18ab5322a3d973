// A plain wrapper of a store, for selling an item by the store's own id with no game server in between. The shop does
// not use it: its purchases are verified, and go through `InAppPurchaseManager`.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/records/enum_table.h"
#include "core/ref.h"

namespace velmor {

class IAPManager : public Referable {
 public:
  VELMOR_NESTED_ENUM(ERRORCODE, int, UNKNOWN, LOGINFAILED, NETWORKDOWN, FATALERROR, NOT_INITED, INVALID_CLIENT,
                     INVALID_PAYMENT, INVALID_DEVICE_NOTALLOWED_PLAYMENT, DEFERRED_ITEM, CANCEL_BY_USER,
                     PRODUCT_NOT_READY, NO_PURCHASES_TO_RESTORE, NONE);
  using LoadProductCallback = std::function<void()>;
  using OnPurcaseResult = std::function<void(bool succeeded, const std::string& productId, const std::string& signature,
                                             const std::string& purchaseJson)>;

  bool IsInit = false;
  bool CanPurchase = false;
  // From a store's product id to its localized price.
  std::map<std::string, std::string> ProductsDictionary;
  std::string CurrencyCode;
  ERRORCODE ErrorCode{};

  virtual ~IAPManager() = default;

  virtual void Init() = 0;
  virtual void Connect() = 0;
  // Exactly one of the two runs, and either may be empty.
  virtual void LoadProduct(LoadProductCallback onSuccess, LoadProductCallback onFail) = 0;
  virtual void PurchaseItem(const std::string& productId, OnPurcaseResult onResult) = 0;
  virtual void SetErrorCode(int storeResponse) = 0;
};

// Ready at once, and sells nothing.
class ClosedIAPManager : public IAPManager {
 public:
  void Init() override { IsInit = true; }
  void Connect() override {}
  void LoadProduct(LoadProductCallback, LoadProductCallback onFail) override {
    if (onFail) onFail();
  }
  void PurchaseItem(const std::string& productId, OnPurcaseResult onResult) override {
    if (onResult) onResult(false, productId, "", "");
  }
  void SetErrorCode(int) override { ErrorCode = ERRORCODE::NONE; }
};

using AppStoreIAPManager = ClosedIAPManager;
using EditorIAPManager = ClosedIAPManager;

}  // namespace velmor
