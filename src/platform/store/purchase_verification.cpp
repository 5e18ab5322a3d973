/*
 * Sends a paid purchase's receipt to the game server, then turns the reply into what the player
 * sees and a yes or no for the caller. `ProcessBuyCashProduct` drives it: it checks the product,
 * awaits `SendReceipt`, and hands a failure to `ReportRefusal` or a success to
 * `ShowBuyResultMessageBox`, which leads on to `PresentGoods` and `AnimateGoods`. After the reply,
 * a path ends either in the animation callback or in `RefreshGoodsBar`, and a new path must do the
 * same for the granted goods to show.
 */
#include "platform/store/purchase_verification.h"

#include "core/events/event_system.h"
#include "core/guard.h"
#include "core/locale/nls.h"
#include "data/rows/shop_product.h"
#include "net/config/build_setting.h"
#include "net/requests/request_channel.h"
#include "net/requests/request_view.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/store/adapters/iap_store_base.h"
#include "protocol/messages/shop.h"
#include "resources/constants.h"
#include "ui/dialogs/arguments/progress.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

using GoodsAnimation = std::function<void(GoodsType, int amount)>;

ReceiptInfo ReceiptOf(const InAppPurchaseTemplate& purchase) {
  // The market comes from the build's constant, not from the purchase. The currency code is not
  // part of the receipt; it goes to analytics alone.
  return {.Tid = purchase.Tid,
          .Market = CommonConst::MarketType,
          .Price = purchase.Price,
          .ReceiptKey = purchase.ReceiptKey,
          .ReceiptEncrypted = purchase.ReceiptEncrypted,
          .ReceiptJson = purchase.ReceiptJson,
          .StoreProductId = purchase.StoreProductId,
          .Date = purchase.Date};
}

// The goods bar is held meanwhile, so that what the reply grants appears only with its animation.
ValueTask<CallPtr> SendReceipt(InAppPurchaseTemplate purchase) {
  G::EventSystem().Trigger(SetUserDataChangeFlagEvent{false});
  // Runs however the coroutine body is left, an exception included, so a failed send cannot leave
  // the bar held.
  const ScopeExit release([] { G::EventSystem().Trigger(SetUserDataChangeFlagEvent{true}); });
  const CallPtr call = G::ChannelSend(PqBuyCashProduct{purchase.ProductId, ReceiptOf(purchase)});
  co_await call;
  co_return call;
}

void RefreshGoodsBar() { G::EventSystem().Trigger(RefreshCurrentGoodsEvent{}); }

void AnimateGoods(const std::vector<Goods>& gained, const GoodsAnimation& showGoodsAnimation) {
  // With nothing to animate, or nobody to animate it, the bar is refreshed at once. Otherwise the
  // callback gets one call per entry, and no refresh is triggered here.
  if (gained.empty() || !showGoodsAnimation) return RefreshGoodsBar();
  for (const Goods& goods : gained) showGoodsAnimation(goods.Type, goods.Value);
}

// The first chest, if there is one, and then the goods.
UiDialogHandle PresentGoods(const PrBuyCashProduct& result, const GoodsAnimation& showGoodsAnimation) {
  // The goods and the callback are captured by value: the lambda may run when the chest closes,
  // after `result` has gone.
  const auto animate = [gained = result.Goods, showGoodsAnimation](const UiDialogHandle&) {
    AnimateGoods(gained, showGoodsAnimation);
  };
  UiDialogHandle chest;
  if (!result.ChestOpenResults.empty()) {
    chest = G::UiManager().ShowModal("OpenChestDialog", OpenChestDialogArgument{result.ChestOpenResults.front()},
                                     Constant::Sound::PopupNormal);
  }
  // Without a chest the handle is still the empty one and not visible, so the goods are animated
  // immediately.
  if (chest.Visible()) return chest.Hidden(animate);
  animate(chest);
  return chest;
}

// Gives what has to be closed before the purchase goes on.
UiDialogHandle ShowBuyResultMessageBox(const ShopProduct& product, const GoodsAnimation& showGoodsAnimation,
                                       const UiDialogHandle& payingBox, PrBuyCashProduct result) {
  switch (product.Type) {
    case ShopProductType::Gem:
      // Gems are shown from the product row, not from the reply: a row whose first goods value is
      // 500 gives one entry of 500 gems. Clearing the reply also drops its chests, and a row
      // without goods ends in a plain refresh of the bar.
      result = {};
      if (product.Goods && !product.Goods->empty()) result.Goods = {{GoodsType::Gem, product.Goods->front().Value}};
      break;
    case ShopProductType::Arena:
    case ShopProductType::Daily:
    case ShopProductType::Event:
      break;
    default:
      RefreshGoodsBar();
      return ShowPaymentBox(Nls::Format("{0} 구매 완료", product.Name));
  }
  if (!payingBox.Visible()) return PresentGoods(result, showGoodsAnimation);
  // The goods wait for the paying box, but the purchase does not: the empty handle returned below
  // gives the caller nothing to wait for. The reply is copied into the lambda because it outlives
  // this call.
  payingBox.Hidden([result, showGoodsAnimation](const UiDialogHandle&) { PresentGoods(result, showGoodsAnimation); });
  return {};
}

// Tells whether the server has nothing more to do with the purchase all the same.
bool ReportRefusal(ResultCode code, const std::string& productName, const InAppPurchaseTemplate& purchase) {
  // Test servers are wiped, and a purchase that they have forgotten would block every later one.
  const bool recovers = code == ResultCode::PaymentNotExist && !BuildSetting::IsPublicTarget();
  if (recovers) {
    ShowPaymentBox(Nls::Format("{0}의 결제 정보가 서버에 존재하지 않아 자동으로 복구했습니다.", productName));
    Debug::LogWarningFormat("Automatic Recovery For PaymentNotExist: {}", purchase.ToString());
  }
  RefreshGoodsBar();
  ShowPaymentBox(Nls::Str(code));
  // These two codes mean that the payment is settled, so the store may consume it. Another code,
  // such as `PaymentNotExist` on a public target, gives false and leaves the purchase open.
  return recovers || code == ResultCode::PaymentAlreadyGiven || code == ResultCode::PaymentRefunded;
}

}  // namespace

UiDialogHandle ShowPaymentBox(std::string text, QuestionType buttons) {
  return G::UiManager().ShowMessageBox(MessageCaption::Payment, std::move(text), buttons);
}

ValueTask<bool> ProcessBuyCashProduct(InAppPurchaseTemplate purchase, GoodsAnimation showGoodsAnimation,
                                      UiDialogHandle payingBox) {
  Debug::LogFormat("[IAP] ProcessBuyCashProduct: start");
  // Checked before anything is sent: an unknown product costs no request, and false keeps its
  // purchase unconsumed.
  if (!ShopProduct::Table().ContainsKey(purchase.ProductId)) {
    Debug::LogWarningFormat("[IAP] ProcessBuyCashProduct: no such product: {}", purchase.ToString());
    co_return false;
  }
  const CallPtr call = Passed(co_await SendReceipt(purchase));
  // The tables may have been loaded again meanwhile, so the row is looked up anew; a load that dropped it leaves only
  // the store's name of it.
  const ShopProduct* product = ShopProduct::Table().TryGet(purchase.ProductId);
  if (!call->Succeeded()) {
    co_return ReportRefusal(call->Reply.Code, product ? product->Name : purchase.StoreProductId, purchase);
  }

  // Reached only after the server has accepted the receipt, so a refused purchase is not reported
  // as income.
  AnalyticsManager::SendIapEvent({.ProductId = purchase.StoreProductId,
                                  .Amount = purchase.Price,
                                  .Currency = purchase.PriceCurrencyCode,
                                  .ReceiptKey = purchase.ReceiptKey,
                                  .Receipt = purchase.ReceiptJson,
                                  .Signature = purchase.ReceiptEncrypted});
  const auto* result = call->As<PrBuyCashProduct>();
  if (product) {
    // A reply without the expected body counts as an empty one: no chest and no goods from the
    // server, though a gem product still shows the amount in its row.
    co_await ShowBuyResultMessageBox(*product, showGoodsAnimation, payingBox, result ? *result : PrBuyCashProduct{});
  } else {
    Debug::LogWarningFormat("[IAP] ProcessBuyCashProduct: the product has gone: {}", purchase.ToString());
    RefreshGoodsBar();
  }
  Debug::LogFormat("[IAP] ProcessBuyCashProduct: finished");
  // True even if the product row has gone, since the server has accepted the purchase by then.
  co_return true;
}

}  // namespace velmor
