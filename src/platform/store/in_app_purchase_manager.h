// Purchases for real money. The game server numbers the purchase, the store takes the payment, the server verifies the
// receipt and grants the goods, and only then is the store's purchase consumed: one that is cut off on the way comes
// back as unfinished and can be resumed. Screens buy through `ShopTaskProcessor::ProcessBuyCashProduct`.
#pragma once

#include <memory>
#include <string>

#include "core/service.h"
#include "core/tasks/task.h"
#include "net/requests/request_view.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

class IapStoreBase;

class InAppPurchaseManager : public CashStore, public Referable {
 public:
  // Null where there is no store.
  explicit InAppPurchaseManager(std::unique_ptr<IapStoreBase> store);
  ~InAppPurchaseManager() override;

  void Purchase(CashPurchase purchase) override;
  // Connects to the store unless it is connected.
  void TryToInit();
  // Asks whether to complete the purchases that were paid for but never verified, and tells whether it asked.
  bool TryResumeUnfinishedPurchases();

  bool HasStore() const { return _iapStore != nullptr; }
  // From the guest's question to the end, while the player must not be interrupted.
  bool IsPurchasing() const { return _purchasesUnderWay > 0 || _resume.IsRunning(); }
  bool IsOnSale(int productId) const;
  // In the store's currency and words. Empty when the store does not know the product.
  std::string GetStoreProductPrice(int productId) const;

 private:
  Task ProcessPurchase(CashPurchase purchase);
  // Tells whether the purchase was verified and consumed.
  ValueTask<bool> ProcessPurchaseInternal(CashPurchase purchase, UiDialogHandle payingBox);
  // Says why not, when the answer is no.
  bool CanPurchase(int productId);
  Task ProcessResumePurchases();

  std::unique_ptr<IapStoreBase> _iapStore;
  // From the moment a purchase has passed its checks, which is a request earlier than the store knows of it.
  bool _isPurchasing = false;
  int _purchasesUnderWay = 0;
  Task _resume;
};

namespace G {
inline velmor::InAppPurchaseManager& InAppPurchaseManager() { return Installed<velmor::InAppPurchaseManager>::Get(); }
}  // namespace G

}  // namespace velmor
