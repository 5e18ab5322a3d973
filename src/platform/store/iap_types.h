// A purchase for money and the outcome of its steps, in the same form whichever store took the payment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmor {

struct InAppPurchaseTemplate {
  // A row of the shop's products; 0 when none matches.
  int ProductId = 0;
  // The game server's number for this purchase.
  int64_t Tid = 0;
  float Price = 0;
  std::string PriceCurrencyCode;
  std::string ReceiptKey;
  std::string ReceiptEncrypted;
  // Exactly as the store signed it.
  std::string ReceiptJson;
  std::string StoreProductId;
  // When found unfinished, it still holds enough for the server to verify.
  bool IsResumable = false;
  // No store tells us the date, so it stays unset and the receipt goes without one.
  std::optional<std::string> Date;

  // For the log: every field but the receipt JSON, the flag and the date, joined by "|", with the receipt withheld.
  std::string ToString() const;

  bool operator==(const InAppPurchaseTemplate&) const = default;
};

enum class IapResponseCode { Ok = 0, Fail = -1, UserCanceled = -2 };

struct IapResponse {
  IapResponseCode Code = IapResponseCode::Fail;
  std::string Message;

  bool IsSucceeded() const { return Code == IapResponseCode::Ok; }
};

struct IapBillingResult {
  IapResponse Response;
  InAppPurchaseTemplate Purchase;
};

}  // namespace velmor
