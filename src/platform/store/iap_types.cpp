#include "platform/store/iap_types.h"

#include <fmt/format.h>

namespace velmor {
namespace {

// The store's order id and its signature are the receipt, which never goes into a log; their places stay, so that
// every line reads alike.
std::string_view Withheld(const std::string& receiptPart) { return receiptPart.empty() ? "" : "(withheld)"; }

}  // namespace

std::string InAppPurchaseTemplate::ToString() const {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}", ProductId, Tid, Price, PriceCurrencyCode, Withheld(ReceiptKey),
                     Withheld(ReceiptEncrypted), StoreProductId);
}

}  // namespace velmor
