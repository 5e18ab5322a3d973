// The payment clients of Google Play and of the App Store. Both answer through signals, since a store may speak up
// about a purchase that nobody asked for in this run. The classes themselves are the answers of a device with no store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/signal.h"

namespace velmor {

struct StoreProduct {
  std::string Id;
  std::string LocalizedPrice;
  float Price = 0;
  std::string CurrencyCode;
  // False for an id that was registered but about which the store sent no details.
  bool IsAvailable = false;
};

class BillingClient {
 public:
  // The responses that the game tells apart.
  static constexpr int kOk = 0;
  static constexpr int kUserCanceled = 1;
  static constexpr int kBillingUnavailable = 3;
  static constexpr int kItemUnavailable = 4;
  static constexpr int kDeveloperError = 5;
  static constexpr int kError = 6;
  static constexpr int kFlowCanceled = -1005;

  // Never log the signature or the JSON.
  struct PurchaseRecord {
    std::string OrderId;
    std::string ProductId;
    std::string DeveloperPayload;
    std::string Signature;
    std::string Json;
  };

  struct Result {
    int Response = kOk;
    std::string Message;
    std::optional<PurchaseRecord> Purchase;

    bool IsSuccess() const { return Response == kOk; }
  };

  struct InventoryData {
    bool IsLoaded = false;
    std::vector<StoreProduct> Products;
    // Paid for and not yet consumed.
    std::vector<PurchaseRecord> Purchases;
  };

  InventoryData Inventory;
  Signal<const Result&> ConnectionFinished;
  Signal<const Result&> ProductsRetrieved;
  Signal<const Result&> PurchaseFinished;
  Signal<const Result&> ConsumeFinished;

  virtual ~BillingClient() = default;

  virtual bool IsConnected() const { return false; }
  virtual void Connect(const std::string& /*publicKey*/) { ConnectionFinished({kBillingUnavailable}); }
  virtual void AddProduct(const std::string& /*productId*/) {}
  virtual void RetrieveInventory() { ProductsRetrieved({kBillingUnavailable}); }
  virtual void Purchase(const std::string& /*productId*/, const std::string& /*developerPayload*/) {
    PurchaseFinished({kBillingUnavailable});
  }
  virtual void Consume(const std::string& /*productId*/) { ConsumeFinished({kBillingUnavailable}); }
};

class PaymentClient {
 public:
  static constexpr int kPaymentCancelled = 2;

  struct StoreError {
    int Code = 0;
    std::string Message;
  };

  enum class TransactionState { Purchased, Failed, Deferred, Restored };

  struct Transaction {
    TransactionState State = TransactionState::Failed;
    std::string ProductIdentifier;
    std::string TransactionIdentifier;
    // Never log it.
    std::string Receipt;
    std::optional<StoreError> Error;
  };

  std::vector<StoreProduct> Products;
  // Without an error, the store is loaded. Transactions left over from earlier runs come before it.
  Signal<const std::optional<StoreError>&> StoreInitialized;
  Signal<const Transaction&> TransactionCompleted;

  virtual ~PaymentClient() = default;

  // With manual handling a transaction stays open until `FinishTransaction`.
  virtual void Configure(const std::string& /*applicationId*/, bool /*manualTransactions*/) {}
  virtual bool IsStoreLoaded() const { return false; }
  virtual void AddProduct(const std::string& /*productId*/) {}
  virtual void LoadStore() { StoreInitialized(StoreError{.Message = "unavailable"}); }
  virtual void Buy(const std::string& productId) { TransactionCompleted({.ProductIdentifier = productId}); }
  virtual void FinishTransaction(const std::string& /*productId*/) {}
};

}  // namespace velmor
