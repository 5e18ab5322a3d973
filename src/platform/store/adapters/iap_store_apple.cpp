/*
 * Connects Apple's payment queue to the store base. Loading registers the product ids and starts
 * the client; transactions that arrive before `OnStoreKitInited` are collected as unfinished
 * purchases, and later ones count only while a purchase is under way. Both kinds end as the
 * current billing result. A transaction stays open until it is consumed, which finishes it with
 * the client.
 */
#include "platform/store/adapters/iap_store_apple.h"

namespace velmor {
namespace {

using State = PaymentClient::TransactionState;

IapResponse ResponseTo(const PaymentClient::Transaction& transaction) {
  // A transaction need not carry an error, so an empty one stands in for reading the message. Only
  // a failed state gives a code other than Ok.
  const auto error = transaction.Error.value_or(PaymentClient::StoreError{});
  if (transaction.State != State::Failed) return {IapResponseCode::Ok, error.Message};
  const bool isCancelled = error.Code == PaymentClient::kPaymentCancelled;
  return {isCancelled ? IapResponseCode::UserCanceled : IapResponseCode::Fail, error.Message};
}

}  // namespace

IapStoreApple::IapStoreApple(PaymentClient& client, const std::string& applicationId)
    : IapStoreListed(&ShopProduct::AppleProductId), _client(client) {
  // With manual transactions, the finishing is left to `ProcessConsumeInternal`.
  _client.Configure(applicationId, /*manualTransactions=*/true);
  _client.StoreInitialized.Add(this, &IapStoreApple::OnStoreKitInited);
  _client.TransactionCompleted.Add(this, &IapStoreApple::OnTransactionCompleted);
}

std::vector<InAppPurchaseTemplate> IapStoreApple::UnfinishedPurchases() const {
  if (!HasProducts() || !IsReadyToProcessUnfinishedPurchases()) return {};
  return _unfinishedPurchases;
}

void IapStoreApple::CancelResumePurchases(const std::vector<InAppPurchaseTemplate>& purchases) {
  // Only forgets them here; the transactions are not finished with the client.
  for (const InAppPurchaseTemplate& purchase : purchases) std::erase(_unfinishedPurchases, purchase);
}

void IapStoreApple::StartLoading(const std::vector<std::string>& storeProductIds) {
  // Transactions reported during the new load fill the list again, so keeping the old entries
  // could list a purchase twice.
  _unfinishedPurchases.clear();
  for (const std::string& id : storeProductIds) _client.AddProduct(id);
  _client.LoadStore();
}

ValueTask<IapBillingResult> IapStoreApple::ProcessPurchaseInternal(int productId, int64_t) {
  return Ask([this, productId] { _client.Buy(GetStoreProductId(productId)); });
}

Task IapStoreApple::ProcessConsumeInternal(InAppPurchaseTemplate purchase) {
  _client.FinishTransaction(purchase.StoreProductId);
  std::erase(_unfinishedPurchases, purchase);
  co_return;
}

void IapStoreApple::OnStoreKitInited(const std::optional<PaymentClient::StoreError>& error) {
  Debug::LogFormat("[IAP] OnStoreKitInited: {}",
                   error ? fmt::format("False {}|{}", error->Code, error->Message) : std::string("True"));
  // Cleared after an error as well. From here on a transaction is no longer taken for an
  // unfinished one.
  _isLoadingStore = false;
}

void IapStoreApple::OnTransactionCompleted(const PaymentClient::Transaction& transaction) {
  if (!_isLoadingStore && !(IsConnected() && IsPurchasing())) {
    Debug::LogFormat("[IAP] OnTransactionCompleted: not processed {}", transaction.ProductIdentifier);
    return;
  }
  Debug::LogFormat("[IAP] OnTransactionCompleted: {}", transaction.ProductIdentifier);
  if (transaction.State == State::Failed) Debug::LogWarningFormat("[IAP] OnTransactionCompleted: failed");

  InAppPurchaseTemplate purchase{.ProductId = PurchasingProductId(),
                                 .ReceiptKey = transaction.TransactionIdentifier,
                                 .ReceiptEncrypted = transaction.Receipt,
                                 .StoreProductId = transaction.ProductIdentifier};
  FillPrice(purchase);
  if (_isLoadingStore) {
    // No purchase was started for this one in the current load, so the product is looked up from
    // the store's id. It can be resumed only if it was paid and the lookup gave a positive id;
    // otherwise it is still listed, but not as resumable.
    purchase.ProductId = FindProductId(purchase.StoreProductId);
    purchase.IsResumable = transaction.State == State::Purchased && purchase.ProductId > 0;
    _unfinishedPurchases.push_back(purchase);
  }
  _currentBillingResult = {ResponseTo(transaction), std::move(purchase)};
}

}  // namespace velmor
