// Stores for tests. Each sells whatever is registered with it for "$0.99", answers a frame after it is asked, and keeps
// a purchase that was paid for until it is consumed, also from one run of the game to the next.
#pragma once

#include "platform/clients/store_clients.h"

namespace velmor {

class ScriptedBilling : public BillingClient {
 public:
  bool Connects = true;
  bool Connected = false;
  bool ListsProducts = true;
  int PurchaseResponse = kOk;
  // Replaces the payload that the game sent.
  std::optional<std::string> Payload;
  int Payments = 0;

  static PurchaseRecord Paid(const std::string& productId, const std::string& payload);

  bool IsConnected() const override { return Connected; }
  void Connect(const std::string& publicKey) override;
  void AddProduct(const std::string& productId) override { _registered.push_back(productId); }
  void RetrieveInventory() override;
  void Purchase(const std::string& productId, const std::string& developerPayload) override;
  void Consume(const std::string& productId) override;

 private:
  std::vector<std::string> _registered;
};

class ScriptedPayments : public PaymentClient {
 public:
  // Every payment fails with it.
  std::optional<StoreError> BuyError;
  // Paid for and not finished.
  std::vector<Transaction> Open;

  static Transaction Paid(const std::string& productId);

  bool IsStoreLoaded() const override { return _loaded; }
  void AddProduct(const std::string& productId) override;
  void LoadStore() override;
  void Buy(const std::string& productId) override;
  void FinishTransaction(const std::string& productId) override;

 private:
  bool _loaded = false;
};

}  // namespace velmor
