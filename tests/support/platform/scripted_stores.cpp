/*
 * Simulates two stores that report through events a frame after they are asked. A paid purchase is
 * kept in a list, `Inventory.Purchases` or `Open`, until the game consumes or finishes it. Those
 * lists belong to the store object and not to the game's services, which is how an unfinished
 * purchase survives into the next run.
 */
#include "support/platform/scripted_stores.h"

#include "support/platform/later.h"

namespace velmor {
namespace {
StoreProduct Listed(const std::string& id) { return {id, "$0.99", 0.99f, "USD", true}; }
}  // namespace

BillingClient::PurchaseRecord ScriptedBilling::Paid(const std::string& productId, const std::string& payload) {
  return {"secret-order", productId, payload, "secret-signature", R"({"secret":1})"};
}

void ScriptedBilling::Connect(const std::string&) {
  Later([this] {
    Connected = Connects;
    ConnectionFinished({Connected ? kOk : kBillingUnavailable});
  });
}

void ScriptedBilling::RetrieveInventory() {
  Later([this] {
    Inventory.IsLoaded = true;
    // Cleared first, so that a repeated retrieval does not list the products twice. With
    // `ListsProducts` false the inventory counts as loaded but has no products.
    Inventory.Products.clear();
    if (ListsProducts) std::ranges::transform(_registered, std::back_inserter(Inventory.Products), Listed);
    ProductsRetrieved({});
  });
}

void ScriptedBilling::Purchase(const std::string& productId, const std::string& developerPayload) {
  // The record is made now, with the payload override as it is at the call, while
  // `PurchaseResponse` is read a frame later.
  Later([this, record = Paid(productId, Payload.value_or(developerPayload))] {
    // A refused purchase is neither counted in `Payments` nor added to the inventory.
    if (PurchaseResponse != kOk) return PurchaseFinished({PurchaseResponse});
    ++Payments;
    Inventory.Purchases.push_back(record);
    PurchaseFinished({.Purchase = record});
  });
}

void ScriptedBilling::Consume(const std::string& productId) {
  Later([this, productId] {
    // Drops all purchases of the product; `ConsumeFinished` reports success even when there were
    // none.
    std::erase_if(Inventory.Purchases, [&](const PurchaseRecord& record) { return record.ProductId == productId; });
    ConsumeFinished({});
  });
}

PaymentClient::Transaction ScriptedPayments::Paid(const std::string& productId) {
  return {TransactionState::Purchased, productId, "secret-transaction", "secret-receipt"};
}

void ScriptedPayments::AddProduct(const std::string& productId) { Products.push_back(Listed(productId)); }

void ScriptedPayments::LoadStore() {
  Later([this] {
    // Transactions left open are delivered again before the store says that it is ready.
    for (const Transaction& transaction : Open) TransactionCompleted(transaction);
    _loaded = true;
    StoreInitialized(std::nullopt);
  });
}

void ScriptedPayments::Buy(const std::string& productId) {
  Later([this, productId] {
    // A failed payment carries the product and the error, and leaves `Open` unchanged.
    if (BuyError) return TransactionCompleted({.ProductIdentifier = productId, .Error = BuyError});
    TransactionCompleted(Open.emplace_back(Paid(productId)));
  });
}

void ScriptedPayments::FinishTransaction(const std::string& productId) {
  // Takes effect within the call, unlike the other store's `Consume`.
  std::erase_if(Open, [&](const Transaction& transaction) { return transaction.ProductIdentifier == productId; });
}

}  // namespace velmor
