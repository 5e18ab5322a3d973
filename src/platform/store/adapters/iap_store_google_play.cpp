/*
 * Turns the billing client's events into the results that the shared store code waits for. Loading
 * runs in two steps, first the connection and then the inventory, and the loading flag falls when
 * either fails or the inventory has come. A payment or a consume goes out through Ask, and its
 * handler ends that wait by setting the current billing result. Products and open purchases are
 * not copied here but read from the client's inventory.
 */
#include "platform/store/adapters/iap_store_google_play.h"

#include "core/text/strings.h"

namespace velmor {
namespace {

using Record = BillingClient::PurchaseRecord;
using Result = BillingClient::Result;

std::string Describe(const Result& result) { return fmt::format("{} {}", result.Response, result.Message); }

// Nothing for a payload that this game cannot have written.
std::optional<int64_t> ReadTid(const Record& record) {
  return record.DeveloperPayload.empty() ? 0 : ParseNumber<int64_t>(record.DeveloperPayload);
}

InAppPurchaseTemplate ToPurchase(int productId, const Record& record) {
  return {.ProductId = productId,
          .Tid = ReadTid(record).value_or(0),
          .ReceiptKey = record.OrderId,
          .ReceiptEncrypted = record.Signature,
          .ReceiptJson = record.Json,
          .StoreProductId = record.ProductId};
}

IapResponseCode PurchaseCode(const Result& result) {
  if (result.Response == BillingClient::kUserCanceled || result.Response == BillingClient::kFlowCanceled) {
    return IapResponseCode::UserCanceled;
  }
  // ReadTid is tested for presence, not for value: an empty payload gives 0 and passes, "123"
  // gives 123 and passes, while "abc" gives nothing and turns a successful store answer into Fail.
  const bool isUsable = result.IsSuccess() && result.Purchase && ReadTid(*result.Purchase);
  return isUsable ? IapResponseCode::Ok : IapResponseCode::Fail;
}

}  // namespace

IapStoreGooglePlay::IapStoreGooglePlay(BillingClient& client, std::string base64EncodedPublicKey)
    : IapStoreListed(&ShopProduct::GoogleProductId),
      _client(client),
      _base64EncodedPublicKey(std::move(base64EncodedPublicKey)) {
  // The handlers are in place before StartLoading can connect, so the first answer finds them.
  _client.ConnectionFinished.Add(this, &IapStoreGooglePlay::OnBillingConnected);
  _client.ProductsRetrieved.Add(this, &IapStoreGooglePlay::OnInventoryRefreshed);
  _client.PurchaseFinished.Add(this, &IapStoreGooglePlay::OnProductPurchased);
  _client.ConsumeFinished.Add(this, &IapStoreGooglePlay::OnProductConsumed);
}

std::vector<InAppPurchaseTemplate> IapStoreGooglePlay::UnfinishedPurchases() const {
  std::vector<InAppPurchaseTemplate> purchases;
  if (!IsConnected() || !HasProducts()) return purchases;
  for (const Record& record : _client.Inventory.Purchases) {
    InAppPurchaseTemplate& purchase = purchases.emplace_back(ToPurchase(FindProductId(record.ProductId), record));
    // Without the receipt JSON there is nothing for the server to verify. A store id that no row
    // has still yields an entry, with 0 as its product.
    purchase.IsResumable = !record.Json.empty();
    FillPrice(purchase);
  }
  return purchases;
}

bool IapStoreGooglePlay::CanLoad() const {
  if (!_base64EncodedPublicKey.empty()) return true;
  Debug::LogWarningFormat("[IAP] ProcessLoadStore: Failed. base64EncodedPublicKey key is not supplied.");
  return false;
}

void IapStoreGooglePlay::StartLoading(const std::vector<std::string>& storeProductIds) {
  for (const std::string& id : storeProductIds) _client.AddProduct(id);
  _client.Connect(_base64EncodedPublicKey);
}

ValueTask<IapBillingResult> IapStoreGooglePlay::ProcessPurchaseInternal(int productId, int64_t tid) {
  // Captured by value, because this function is no coroutine: its parameters are gone once it has
  // returned the task, which may still hold the request.
  return Ask([this, productId, tid] { _client.Purchase(GetStoreProductId(productId), std::to_string(tid)); });
}

Task IapStoreGooglePlay::ProcessConsumeInternal(InAppPurchaseTemplate purchase) {
  // Capturing by reference holds here, as this coroutine keeps its purchase alive until Ask has
  // ended.
  co_await Ask([&] { _client.Consume(purchase.StoreProductId); });
}

void IapStoreGooglePlay::OnBillingConnected(const Result& result) {
  Debug::LogFormat("[IAP] OnBillingConnected: {}", Describe(result));
  // The flag stays up after a successful connection, since the load ends only with the inventory.
  if (result.IsSuccess()) return _client.RetrieveInventory();
  _isLoadingStore = false;
}

void IapStoreGooglePlay::OnInventoryRefreshed(const Result& result) {
  if (result.IsSuccess()) {
    Debug::LogFormat("[IAP] OnInventoryRefreshed success (products:{}, purchases:{})", Products().size(),
                     _client.Inventory.Purchases.size());
  } else {
    Debug::LogWarningFormat("[IAP] OnInventoryRefreshed failed: {}", Describe(result));
  }
  // Cleared on failure too, or those waiting in ProcessLoadStore would never go on.
  _isLoadingStore = false;
}

void IapStoreGooglePlay::OnProductPurchased(const Result& result) {
  // The product is the one in flight, not one looked up from the record, so a failed answer that
  // carries no record still names it. Its transaction id is then 0 and its receipt empty.
  IapBillingResult answer{{PurchaseCode(result), std::to_string(result.Response)},
                          ToPurchase(PurchasingProductId(), result.Purchase.value_or(Record{}))};
  if (answer.Response.IsSucceeded()) {
    FillPrice(answer.Purchase);
    Debug::LogFormat("[IAP] OnProductPurchased success: {}", answer.Purchase.ToString());
  } else {
    Debug::LogWarningFormat("[IAP] OnProductPurchased failed: {}", Describe(result));
  }
  _currentBillingResult = std::move(answer);
}

void IapStoreGooglePlay::OnProductConsumed(const Result& result) {
  // The store's own code, as nobody reads more than whether it is 0.
  _currentBillingResult = {{static_cast<IapResponseCode>(result.Response), result.Message},
                           ToPurchase(PurchasingProductId(), result.Purchase.value_or(Record{}))};
  if (result.IsSuccess()) {
    Debug::LogFormat("[IAP] OnProductConsumed success: {}", _currentBillingResult->Purchase.ToString());
  } else {
    Debug::LogWarningFormat("[IAP] OnProductConsumed failed: {}", Describe(result));
  }
}

}  // namespace velmor
