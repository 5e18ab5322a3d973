// The plain store wrapper over Google Play, and the factory that makes the one there is.
#pragma once

#include <memory>

#include "platform/clients/store_clients.h"
#include "platform/store/billing_wrapper/iap_manager.h"

namespace velmor {

class GooglePlayIAPManager : public IAPManager {
 public:
  GooglePlayIAPManager(BillingClient& client, std::string publicKey)
      : _client(client), _base64EncodingRSAPublicKey(std::move(publicKey)) {}

  void Init() override;
  void Connect() override { _client.Connect(_base64EncodingRSAPublicKey); }
  void LoadProduct(LoadProductCallback onSuccess, LoadProductCallback onFail) override;
  // These two do nothing until the products are loaded.
  void PurchaseItem(const std::string& productId, OnPurcaseResult onResult) override;
  void ConsumeItem(const std::string& productId);
  void SetErrorCode(int storeResponse) override;

  const std::vector<BillingClient::PurchaseRecord>& GetInventoryItemList() const { return _client.Inventory.Purchases; }
  bool IsHaveInventory() const { return !GetInventoryItemList().empty(); }

 private:
  void OnSetupFinished(const BillingClient::Result& result);
  void OnProductsRetrieved(const BillingClient::Result& result);
  void OnPurchased(const BillingClient::Result& result);
  void FinishLoad(bool succeeded);

  BillingClient& _client;
  std::string _base64EncodingRSAPublicKey;
  LoadProductCallback _successCallback;
  LoadProductCallback _failCallback;
  OnPurcaseResult _onPurchaseResult;
};

class IAPManagerFactory {
 public:
  IAPManagerFactory(BillingClient& client, std::string publicKey)
      : _client(client), _base64EncodingRSAPublicKey(std::move(publicKey)) {}

  // Made, and told to connect, at the first call.
  IAPManager& GetIAPManager();

 private:
  BillingClient& _client;
  std::string _base64EncodingRSAPublicKey;
  std::unique_ptr<IAPManager> _instance;
};

}  // namespace velmor
