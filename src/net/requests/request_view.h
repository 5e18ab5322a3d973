// How requests reach the screen, the goods bar, analytics and the store without knowing any of them. An interface that
// nobody has installed does nothing, and so does an event that nobody listens to.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/goods/goods.h"

namespace velmor {

// The UI manager's part; install it as `Installed<RequestView>`. Each show is matched by exactly one hide.
class RequestView {
 public:
  virtual ~RequestView() = default;

  virtual void ShowCalling() {}
  virtual void HideCalling() {}
  virtual void ShowInvisibleCurtain() {}
  virtual void HideCurtain() {}
  virtual void ShowSimpleMessageBox(const std::string& /*text*/, float /*seconds*/) {}
};

// For the goods bar. While the flag is false it shows only what was spent, and leaves gains to a reward animation.
struct SetUserDataChangeFlagEvent {
  bool ChangeFlag = true;
};

// For the goods bar: no animation is coming after all, so show the user's real figures.
struct RefreshCurrentGoodsEvent {};

// For analytics: "UpgradeCard", "ChangeDeck", "UpdateDeck" or "Purchase".
struct RequestAnalyticsEvent {
  using Value = std::variant<bool, int, std::string>;

  std::string Name;
  std::vector<std::pair<std::string, Value>> Parameters;
};

// A purchase for real money. Any of the callbacks may be empty; wrap those of a screen in `WeakCallback`.
struct CashPurchase {
  int ProductId = 0;
  std::function<void(GoodsType, int amount)> ShowGoodsAnimation;
  std::function<void()> OnPurchased;
  // Comes last, however the purchase ends.
  std::function<void()> OnExit;
};

// The in-app purchase manager's part; install it as `Installed<CashStore>`.
class CashStore {
 public:
  virtual ~CashStore() = default;

  // The store keeps the purchase while the payment runs; only this stand-in just reads it.
  virtual void Purchase(CashPurchase purchase) {  // NOLINT(performance-unnecessary-value-param)
    if (purchase.OnExit) purchase.OnExit();
  }
};

}  // namespace velmor
