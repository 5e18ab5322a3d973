/*
 * Sells the shop's products and keeps the record of purchases for money. Products priced in game
 * currency are checked, paid for and granted within one request. Purchases for money take two: the
 * first hands out a number, and the second must present that number before the goods are granted.
 * The numbers live in a ledger that the accounts of a server share, while daily packages leave an
 * entry with the player that later requests draw on, one payout a day.
 */
#include <map>
#include <set>

#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "net/offline/offline_helper.h"
#include "protocol/messages/shop.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

using enum ResourceAnalyticsType;

// The checks come before the payment, so a refused purchase costs nothing. Callers grant the goods
// only after this returns. Products for real money are turned away here, as they must go through
// the ledger.
const ShopProduct& Charge(TrackableUserContext& uc, int productId) {
  const ShopProduct& product = ShopProduct::Table()[productId];
  Require(product.PaymentType != PaymentType::Cash, ResultCode::PaymentOptionInvalid);
  Require(UserExtensions::CheckBuyProductCondition(uc, product));
  LocalRules::Pay(uc, product.PaymentType, UserExtensions::GetShopProductPrice(uc, product));
  return product;
}

PrBuyShopProduct BuyProduct(Account& account, const PqBuyShopProduct& request) {
  const ShopProduct& product = Charge(account.Uc, request.ProductId);
  LocalRules::GainProductGoods(account.Uc, product);
  return {product.Goods.value_or(std::vector<Goods>())};
}

PrBuyChest BuyOneChest(Account& account, const PqBuyChest& request) {
  Charge(account.Uc, request.ProductId);
  return {UserExtensions::GainChest(account.Uc, request.ChestId)};
}

void BuyCard(TrackableUserContext& uc, int productId, Goods card) {
  const ShopProduct& product = ShopProduct::Table()[productId];
  // The player's own shop decides which card this product stands for, so a request naming another
  // card is refused before anything is paid.
  Require(uc.ShopProductCardProductIdHash[productId] == card.Value, ResultCode::NotOnSale);
  Require(UserExtensions::CheckBuyProductCondition(uc, product, card));
  LocalRules::BuyCard(uc, product, card);
}

PrGetAdReward RewardAd(Account& account, const PqGetAdReward&) {
  const Goods reward = Goods::Gem(GameRule::Data().ShopAdReward);
  UserExtensions::GainGoods(account.Uc, reward);
  account.Uc.User.Set(&UserData::LastShopAdWatchTime, Clock::ServiceNow());
  return {reward};
}

// The purchases for money that have been numbered and not yet granted, and those granted.
struct CashLedger {
  // Counts up from here and so never gives out 0, which VerifyCashProduct uses for a missing
  // receipt.
  int64_t NextTid = 9'000'000'001;
  std::map<int64_t, std::pair<int, int>> Open;  // From the number to the buyer and the product.
  std::set<int64_t> Given;
};

PrBuyCashProductPrepare PrepareCashProduct(CashLedger& ledger, Account& account,
                                           const PqBuyCashProductPrepare& request) {
  const ShopProduct* product = ShopProduct::Table().TryGet(request.ProductId);
  Require(product && product->PaymentType == PaymentType::Cash, ResultCode::PaymentInvalidProduct);
  Require(UserExtensions::CheckBuyProductCondition(account.Uc, *product));
  // Nothing is charged or granted yet. Each call takes a fresh number, so a player may hold
  // several open ones.
  const int64_t tid = ledger.NextTid++;
  ledger.Open[tid] = {account.Uid, product->Id};
  return {tid};
}

// A daily package also starts paying out.
void RecordCashProduct(TrackableUserContext& uc, const ShopProduct& product) {
  LocalRules::RecordCashPurchase(uc, product);
  if (product.Type == ShopProductType::Daily) {
    // PurchaseTime is set to today, so the first payout can be collected on the day of purchase.
    UserSpecialProduct subscription{.RecentCount = product.ReceiptCount, .PurchaseTime = Clock::ServiceNow().Date()};
    subscription.IncreaseBuyCount(1);
    uc.SpecialProducts.Set(product.Id, subscription);
  }
}

// A daily package pays out day by day, so buying it grants nothing at once.
std::vector<Goods> GoodsOfPurchase(const TrackableUserContext& uc, const ShopProduct& product) {
  if (product.Type == ShopProductType::Daily) return {};
  std::vector<Goods> goods = product.Goods.value_or(std::vector<Goods>{});
  if (product.Type == ShopProductType::Event) {
    const UserSpecialProduct* bought = uc.SpecialProducts.TryGetValue(product.Id);
    // The purchases made so far pick the bonus: with three bonuses, the first purchase gets index
    // 0, the third gets index 2 and the fourth gets none. The goods must therefore be worked out
    // before this purchase is recorded.
    const int count = bought ? bought->BuyCount : 0;
    if (count < std::ssize(product.BuyCountBonusGoods)) goods.push_back(product.BuyCountBonusGoods[count]);
  }
  return goods;
}

// The receipt is good when it carries a number that this server gave the same player for the same product.
PrBuyCashProduct VerifyCashProduct(CashLedger& ledger, Account& account, const PqBuyCashProduct& request) {
  const int64_t tid = request.ReceiptInfo ? request.ReceiptInfo->Tid : 0;
  // Tested before the search among the open numbers. A granted number has left that map, so in the
  // other order a repeated receipt would be reported as unknown.
  Require(!ledger.Given.contains(tid), ResultCode::PaymentAlreadyGiven);
  const auto open = ledger.Open.find(tid);
  Require(open != ledger.Open.end() && open->second == std::pair(account.Uid, request.ProductId),
          ResultCode::PaymentNotExist);
  const ShopProduct& product = ShopProduct::Table()[request.ProductId];
  const std::vector<Goods> goods = GoodsOfPurchase(account.Uc, product);
  // A failure up to this point changes nothing and leaves the number open, so the same receipt can
  // be sent again.
  Require(UserExtensions::CheckGainGoods(account.Uc, goods));
  const UserExtensions::GainedGoods gained = UserExtensions::GainGoods(account.Uc, goods, true);
  RecordCashProduct(account.Uc, product);
  // The number moves from open to given once the goods are granted, so it pays only once.
  ledger.Open.erase(open);
  ledger.Given.insert(tid);
  return {gained.Rewards, gained.ChestOpenResults};
}

// PurchaseTime holds the first day on which the next payout may be taken. Bought on the 10th with
// a count of 3, the package pays on the 10th, leaving 2 and the 11th, and refuses a second request
// that day. If the player returns only on the 14th, it pays once and moves on to the 15th: missed
// days neither add up nor use up the count.
PrGetDailyProduct PayDailyProduct(Account& account, const PqGetDailyProduct& request) {
  TrackableUserContext& uc = account.Uc;
  const ShopProduct* product = ShopProduct::Table().TryGet(request.ProductId);
  const UserSpecialProduct* subscription = uc.SpecialProducts.TryGetValue(request.ProductId);
  Require(product && subscription, ResultCode::DailyProductNotExist);
  Require(subscription->RecentCount > 0, ResultCode::DailyProductAllReceipt);
  Require(Clock::ServiceNow().Date() >= subscription->PurchaseTime.Date(), ResultCode::DailyProductAlreadyReceiptToday);
  UserSpecialProduct next = *subscription;
  next.RecentCount = static_cast<int16_t>(next.RecentCount - 1);
  next.PurchaseTime = Clock::ServiceNow().Date().AddDays(1);
  const UserExtensions::GainedGoods gained =
      UserExtensions::GainGoods(uc, product->Goods.value_or(std::vector<Goods>{}));
  if (next.RecentCount > 0) {
    uc.SpecialProducts.Set(product->Id, next);
  } else {
    // The last payout removes the entry, so a further request fails with DailyProductNotExist.
    uc.SpecialProducts.Remove(product->Id);
  }
  return {gained.Rewards, gained.ChestOpenResults};
}

void Refresh(Account& account, const PqRefreshShop&) {
  Require(UserExtensions::CheckRefreshShopTime(account.Uc));
  OfflineHelper::RefreshShop(account.Uc);
}

}  // namespace

// A new account gets its shop filled at once, without the time check that a player's own refresh
// must pass.
void AddShopArea(TestServer& server) {
  server.AccountCreated.Add(&server, [](Account& account) { OfflineHelper::RefreshShop(account.Uc); });
  server.On<PqBuyShopProduct>(BuyProduct, BuyShopProduct);
  server.On<PqBuyChest>(BuyOneChest, BuyChest);
  server.On<PqBuySummonerCard>(
      [](Account& account, auto& request) {
        BuyCard(account.Uc, request.ProductId, Goods::SummonerCard(request.SummonerCardId, 1));
      },
      BuySummonerCard);
  server.On<PqBuyChampionCard>(
      [](Account& account, auto& request) {
        BuyCard(account.Uc, request.ProductId, Goods::ChampionCard(request.ChampionCardId, 1));
      },
      BuyChampionCard);
  server.On<PqGetAdReward>(RewardAd, GetAdReward);
  server.On<PqRefreshShop>(Refresh);
  // The handlers below keep this reference, so a number given by the first step is known to the
  // second.
  CashLedger& ledger = server.State<CashLedger>();
  server.On<PqBuyCashProductPrepare>(
      [&ledger](Account& account, auto& request) { return PrepareCashProduct(ledger, account, request); });
  server.On<PqBuyCashProduct>(
      [&ledger](Account& account, auto& request) { return VerifyCashProduct(ledger, account, request); },
      ResourceAnalyticsType::BuyCashProduct);
  server.On<PqGetDailyProduct>(PayDailyProduct, ResourceAnalyticsType::GetDailyProduct);
}

}  // namespace velmor::server
