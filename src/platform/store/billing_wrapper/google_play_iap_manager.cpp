/*
 * Connects to the billing client, keeps the localized prices it returns and passes each outcome to
 * the callback that waits for it. Setup leads to the inventory, and the inventory's answer settles
 * whether purchases are allowed and ends the load. Init has to come before Connect, since it
 * registers the handlers for those answers. Load and purchase callbacks are held one at a time and
 * used once.
 */
#include "platform/store/billing_wrapper/google_play_iap_manager.h"

#include "core/logging/debug.h"

namespace velmor {
namespace {

using Record = BillingClient::PurchaseRecord;
using Result = BillingClient::Result;

void LogConsumed(const Result& result) {
  const std::string productId = result.Purchase.value_or(Record{}).ProductId;
  if (result.IsSuccess()) return Debug::LogFormat("GooglePlay: Successed consume item : {}", productId);
  Debug::LogWarningFormat("GooglePlay: Failed consume item : {} with message: {}", productId, result.Message);
}

}  // namespace

void GooglePlayIAPManager::Init() {
  _client.ConnectionFinished.Add(this, &GooglePlayIAPManager::OnSetupFinished);
  _client.ProductsRetrieved.Add(this, &GooglePlayIAPManager::OnProductsRetrieved);
  _client.PurchaseFinished.Add(this, &GooglePlayIAPManager::OnPurchased);
  _client.ConsumeFinished.Add(this, &LogConsumed);
}

void GooglePlayIAPManager::LoadProduct(LoadProductCallback onSuccess, LoadProductCallback onFail) {
  _successCallback = std::move(onSuccess);
  _failCallback = std::move(onFail);
  if (!IsInit) return Connect();
  // Asks again only while no inventory has been loaded. Otherwise the earlier answer stands, and
  // the matching callback runs within this call.
  if (!CanPurchase && !_client.Inventory.IsLoaded) return _client.RetrieveInventory();
  FinishLoad(CanPurchase);
}

void GooglePlayIAPManager::PurchaseItem(const std::string& productId, OnPurcaseResult onResult) {
  if (!IsInit || !CanPurchase) return;
  _onPurchaseResult = std::move(onResult);
  // No game server takes part here, so the payload that could carry its transaction id is empty.
  _client.Purchase(productId, "");
}

void GooglePlayIAPManager::ConsumeItem(const std::string& productId) {
  if (IsInit && CanPurchase) _client.Consume(productId);
}

void GooglePlayIAPManager::SetErrorCode(int storeResponse) {
  switch (storeResponse) {
    case BillingClient::kBillingUnavailable:
      ErrorCode = ERRORCODE::LOGINFAILED;
      break;
    case BillingClient::kItemUnavailable:
    case BillingClient::kDeveloperError:
    case BillingClient::kError:
      ErrorCode = ERRORCODE::FATALERROR;
      break;
    // Other responses, success among them, leave the earlier error code as it was.
    default:
      break;
  }
}

void GooglePlayIAPManager::OnSetupFinished(const Result& result) {
  // A failed setup, or one that finds the inventory already loaded, skips the request and ends the
  // load with the setup's own result.
  if (result.IsSuccess() && !_client.Inventory.IsLoaded) return _client.RetrieveInventory();
  OnProductsRetrieved(result);
}

void GooglePlayIAPManager::OnProductsRetrieved(const Result& result) {
  if (result.IsSuccess()) {
    for (const StoreProduct& product : _client.Inventory.Products) {
      ProductsDictionary[product.Id] = product.LocalizedPrice;
      CurrencyCode = product.CurrencyCode;
    }
  }
  // Set on failure as well: it says that the store has answered, while CanPurchase says that there
  // is something to sell.
  IsInit = true;
  CanPurchase = result.IsSuccess() && !ProductsDictionary.empty();
  SetErrorCode(result.Response);
  FinishLoad(result.IsSuccess());
}

void GooglePlayIAPManager::OnPurchased(const Result& result) {
  if (!result.IsSuccess()) Debug::LogWarningFormat("GooglePlay: Failed to purchase with Message: {}", result.Message);
  // After a failure the callback gets empty strings, even if the result carries a purchase.
  const Record record = result.IsSuccess() ? result.Purchase.value_or(Record{}) : Record{};
  // Taken out before it runs, so a callback that starts another purchase can store its own without
  // losing it afterwards.
  if (const auto onResult = std::exchange(_onPurchaseResult, {})) {
    onResult(result.IsSuccess(), record.ProductId, record.Signature, record.Json);
  }
}

void GooglePlayIAPManager::FinishLoad(bool succeeded) {
  const LoadProductCallback callback = succeeded ? _successCallback : _failCallback;
  // Both are cleared before the call: the one not chosen must not run later, and the chosen one
  // may call LoadProduct again. An answer that no load waits for, such as that of the factory's
  // own Connect, finds both empty.
  _successCallback = _failCallback = {};
  if (callback) callback();
}

IAPManager& IAPManagerFactory::GetIAPManager() {
  if (!_instance) {
    _instance = std::make_unique<GooglePlayIAPManager>(_client, _base64EncodingRSAPublicKey);
    _instance->Init();
    _instance->Connect();
  }
  return *_instance;
}

}  // namespace velmor
