/*
 * Sends the shop's purchases and pairs those that work offline with local rules that pay and hand
 * out the goods. Purchases for gold, gems or dust also make an analytics report, which is filled
 * in before the request starts and raised later. Buying for cash takes another path: online it
 * goes to the store, offline the user is changed on the spot and the purchase's callbacks are
 * called here.
 */
#include "net/requests/families/shop_task_processor.h"

#include "core/events/event_system.h"
#include "data/rows/chest.h"
#include "engine/audio/audio_player.h"
#include "model/rules/shop.h"
#include "net/offline/local_rules.h"
#include "net/offline/offline_helper.h"
#include "net/requests/request_plan.h"
#include "net/session/session.h"

namespace velmor::ShopTaskProcessor {
namespace {

// Made before the request is sent, while the bought gems that will pay for it are still there.
std::function<void()> PurchaseReport(const ShopProduct& product, PaymentType paymentType, int price) {
  // Gives the price for the currency that was used and 0 for the others, so a single event can
  // list them all.
  const auto priceIn = [&](PaymentType type) { return paymentType == type ? price : 0; };
  // Bought gems count as spent first, and event gems cover the rest: a price of 100 with 30 bought
  // gems reports `GemSpend` 30 and `EventGemSpend` 70. When paying with gold or dust both are 0.
  const int boughtGems = std::min(priceIn(PaymentType::Gem), G::Uc().User->GemCash);
  const RequestAnalyticsEvent purchase{"Purchase",
                                       {{"Item", std::string(EnumName(product.Type))},
                                        {"Id", product.Id},
                                        {"GoldSpend", priceIn(PaymentType::Gold)},
                                        {"GemSpend", boughtGems},
                                        {"EventGemSpend", priceIn(PaymentType::Gem) - boughtGems},
                                        {"DustSpend", priceIn(PaymentType::Dust)}}};
  // Captures the finished event by value, so running it later needs neither the product nor the
  // user.
  return [purchase] { G::EventSystem().Trigger(purchase); };
}

Operation<> BuyCard(AnyMessage request, int productId, Goods card) {
  // Looked up before the plan is built, because the offline rule and the price both need the row.
  // An unknown id is reported and nothing is sent.
  const ShopProduct* product = ShopProduct::Table().TryGet(productId);
  if (!product) {
    ReportMissing(request.Name(), "ProductId", productId);
    return {};
  }
  return RequestPlan<>(std::move(request))
      .HoldGoodsBar()
      .Offline([=](auto& uc) { LocalRules::BuyCard(uc, *product, card); })
      .AfterCompletion(
          PurchaseReport(*product, PaymentType::Gold, UserExtensions::GetShopProductPrice(G::Uc(), *product)))
      .Start();
}

}  // namespace

Operation<> ProcessBuyShopProduct(const ShopProduct& product) {
  // Capturing with `=` copies the product itself, though it came in as a reference, so the
  // caller's object need not live until the request ends.
  return RequestPlan<>(PqBuyShopProduct{product.Id})
      .HoldGoodsBar()
      .RefreshGoodsOnFailure()
      .Offline([=](auto& uc) {
        LocalRules::Pay(uc, product.PaymentType, product.Price);
        LocalRules::GainProductGoods(uc, product);
      })
      .OnAccepted(PurchaseReport(product, product.PaymentType, product.Price))
      .Start();
}

Operation<> ProcessBuySummonerCard(int shopProductId, int cardId) {
  return BuyCard(PqBuySummonerCard{shopProductId, cardId}, shopProductId, Goods::SummonerCard(cardId, 1));
}

Operation<> ProcessBuyChampionCard(int shopProductId, int championCardId) {
  return BuyCard(PqBuyChampionCard{shopProductId, championCardId}, shopProductId,
                 Goods::ChampionCard(championCardId, 1));
}

Operation<ChestOpenResult> ProcessBuyChest(const ShopProduct& product, int chestId) {
  // The price in the report comes from the chest's row and not from the product, which gives only
  // its id and type. Without that row there is nothing to charge, so the purchase stops here.
  const Chest* chest = Chest::Table().TryGet(chestId);
  if (!chest) {
    ReportMissing("ProcessBuyChest", "ChestId", chestId);
    return {};
  }
  return RequestPlan<ChestOpenResult>(PqBuyChest{product.Id, chestId})
      .HoldGoodsBar()
      .RefreshGoodsOnFailure()
      .Offline([=](auto& uc) { return LocalRules::BuyChest(uc, chestId); })
      .Read<PrBuyChest>(&PrBuyChest::ChestOpenResult)
      .LogMissingBody("ProcessBuyChest", "PrBuyChest pr is null.")
      .AfterCompletion(PurchaseReport(product, PaymentType::Gem, chest->ChestPrice))
      .Start();
}

void ProcessBuyCashProduct(CashPurchase purchase) {
  // Online the store takes over the purchase, callbacks included, and nothing below runs.
  if (!G::OfflineMode()) return Installed<CashStore>::GetOrDefault().Purchase(std::move(purchase));

  const auto gain = [&](auto& uc) {
    const ShopProduct& product = ShopProduct::Table()[purchase.ProductId];
    LocalRules::GainProductGoods(uc, product);
    LocalRules::RecordCashPurchase(uc, product);
  };
  // The sound and `OnPurchased` follow only when the user was really changed.
  if (OfflineHelper::ChangeUser("ProcessBuyCashProduct", gain)) {
    G::Audio().Play("SFX_Purchase");
    if (purchase.OnPurchased) purchase.OnPurchased();
  }
  // Called after success and failure alike, and after `OnPurchased`, so the caller can close its
  // waiting state here.
  if (purchase.OnExit) purchase.OnExit();
}

Operation<> ProcessGetAdReward() {
  // Has no local rule, and no body is read: success is all the caller learns from the operation.
  return RequestPlan<>(PqGetAdReward{}).HoldGoodsBar().RefreshGoodsOnFailure().Start();
}

Operation<PrGetDailyProduct> ProcessGetDailyProduct(int productId) {
  // Returns the whole reply, so the caller can see what the product gave.
  return RequestPlan<PrGetDailyProduct>(PqGetDailyProduct{productId})
      .HoldGoodsBar()
      .RefreshGoodsOnFailure()
      .Read<PrGetDailyProduct>()
      .LogMissingBody("ProcessGetDailyProduct", "ProcessGetDailyProduct PrGetDailyProduct is null.")
      .Start();
}

Operation<> ProcessRefreshShop() {
  // Quiet, so a failed refresh does not disturb the player.
  return RequestPlan<>(PqRefreshShop{}).Offline(OfflineHelper::RefreshShop).Quiet().Start();
}

}  // namespace velmor::ShopTaskProcessor
