#include "protocol/messages/shop.h"
#include "data/rules/game_rule.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "net/offline/offline_helper.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

using enum ResourceAnalyticsType;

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

void Refresh(Account& account, const PqRefreshShop&) {
  Require(UserExtensions::CheckRefreshShopTime(account.Uc));
  OfflineHelper::RefreshShop(account.Uc);
}

}  // namespace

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
}

}  // namespace velmor::server
