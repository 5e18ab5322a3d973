/*
 * Prices shop products, decides whether the player may buy or receive them, and keeps the arena
 * offer and the purchase waits. A purchase check runs from the price to the balance, then to the
 * sale flag and the rule of the product's type, and the first result other than Ok is returned.
 * Most of the code only reads the account; SetArenaProduct writes the offer and its reappearance
 * time. Times are compared with Clock::ServiceNow.
 */
#include "model/rules/shop.h"

#include <fmt/format.h>

#include "core/math/numeric.h"
#include "data/festivals/festival_manager.h"
#include "data/rows/chest.h"
#include "data/rules/game_rule.h"
#include "model/rules/ownership.h"

namespace velmor::UserExtensions {
namespace {

using enum ResultCode;

// A chest product's own Price is replaced by that of the chest for the player's tier, and the
// result is empty when there is no such chest. The discount is a fraction taken off the price: 500
// at a rate of 0.2 is 500 * 0.8 = 400.
std::optional<int> FindPrice(const TrackableUserContext& uc, const ShopProduct& product) {
  int price = product.Price;
  if (product.Type == ShopProductType::Chest) {
    const Chest* chest = FindChestOfProduct(product, uc.User->TierLevel);
    if (!chest) return std::nullopt;
    price = chest->ChestPrice;
  }
  return ToInt(price * (1.0 - G::FestivalManager().ShopProductContext()->GetDiscountRate(
                                  uc.User->RegisterCountry.value_or(""), product.Id)));
}

// A balance equal to the price is enough. Payment types other than these three are not compared
// with a balance and give Ok.
ResultCode CheckBalance(const UserData& user, PaymentType payment, int price) {
  if (payment == PaymentType::Dust && user.Dust < price) return NotEnoughDust;
  if (payment == PaymentType::Gold && user.Gold < price) return NotEnoughGold;
  if (payment == PaymentType::Gem && user.GetGem() < price) return NotEnoughGem;
  return Ok;
}

// `alreadyBought` lets summoner and champion cards report their own limit. Today's count must have
// an entry: 0 lets the card through, 1 returns `alreadyBought`, and no entry means NotOnSale.
ResultCode CheckGainCardProduct(const TrackableUserContext& uc, const ShopProduct& product, Goods card,
                                ResultCode alreadyBought) {
  if (const ResultCode result = CheckGainGoods(uc, card); result != Ok) return result;
  const uint8_t* buyCount = uc.ShopProductCardBuyCounts.TryGetValue(product.Id);
  if (!buyCount) return NotOnSale;
  return *buyCount == 1 ? alreadyBought : Ok;
}

ResultCode CheckGainContents(const TrackableUserContext& uc, const ShopProduct& product) {
  return product.Goods ? CheckGainGoods(uc, *product.Goods) : Ok;
}

}  // namespace

// For a chest product Value holds the rarity, not an amount as it does for gems and gold.
const Chest* FindChestOfProduct(const ShopProduct& product, uint8_t tierLevel) {
  return Chest::Table().Find([&](const Chest& chest) {
    return chest.Type == ChestType::Normal && int(chest.Rarity) == product.Value && chest.Tier == tierLevel;
  });
}

int GetShopProductPrice(const TrackableUserContext& uc, const ShopProduct& product) {
  if (const std::optional<int> price = FindPrice(uc, product)) return *price;
  throw std::out_of_range(fmt::format("Product {} has no chest at tier {}.", product.Id, uc.User->TierLevel));
}

// Calls FindPrice rather than GetShopProductPrice, so a tier without a chest gives a result code
// instead of an exception. The order decides which refusal is reported: a player who is short of
// gold hears that even if the product is not on sale.
ResultCode CheckBuyProductCondition(const TrackableUserContext& uc, const ShopProduct& product,
                                    std::optional<Goods> goods) {
  const std::optional<int> price = FindPrice(uc, product);
  if (!price) return PaymentInvalidProduct;
  if (const ResultCode result = CheckBalance(*uc.User, product.PaymentType, *price); result != Ok) return result;
  return product.OnSale ? CheckGainShopProduct(uc, product, goods) : NotOnSale;
}

ResultCode CheckGainShopProduct(const TrackableUserContext& uc, const ShopProduct& product,
                                std::optional<Goods> goods) {
  switch (product.Type) {
    case ShopProductType::Gem:
      return CheckGainGoods(uc, Goods::Gem(product.Value));
    case ShopProductType::Gold:
      return CheckGainGoods(uc, Goods::Gold(product.Value));
    case ShopProductType::SummonerCard:
      // Without today's card, Goods::Empty() is what gets checked.
      return CheckGainCardProduct(uc, product, goods.value_or(Goods::Empty()), SummonerCardBuyLimitExceed);
    case ShopProductType::ChampionCard:
      return CheckGainCardProduct(uc, product, goods.value_or(Goods::Empty()), ChampionCardBuyLimitExceed);
    case ShopProductType::Chest:
      return Ok;
    case ShopProductType::Arena:
      return CheckGainArenaProduct(uc, product);
    case ShopProductType::Daily:
      // A record under the product's id is enough to refuse; its BuyCount is not read.
      return uc.SpecialProducts.ContainsKey(product.Id) ? DailyProductAllReceipt : Ok;
    case ShopProductType::Event:
      return CheckGainEventProduct(uc, product);
    default:
      return Fail;
  }
}

ResultCode CheckGainArenaProduct(const TrackableUserContext& uc, const ShopProduct& product) {
  if (!IsValidProductOf(product, ShopProductType::Arena) || IsArenaProductBuy(uc, product))
    return PaymentInvalidProduct;
  return CheckGainContents(uc, product);
}

// A product without a record counts as bought 0 times, and a BuyCountMax of 0 or less means no
// limit. With a maximum of 3, the purchase is refused once BuyCount is 3.
ResultCode CheckGainEventProduct(const TrackableUserContext& uc, const ShopProduct& product) {
  const UserSpecialProduct* bought = uc.SpecialProducts.TryGetValue(product.Id);
  const int buyCount = bought ? bought->BuyCount : 0;
  const bool isSoldOut = product.BuyCountMax > 0 && buyCount >= product.BuyCountMax;
  if (!IsValidProductOf(product, ShopProductType::Event) || isSoldOut) return PaymentInvalidProduct;
  if (const ResultCode result = CheckGainContents(uc, product); result != Ok) return result;

  const std::vector<Goods>& bonuses = product.BuyCountBonusGoods;
  // The count before this purchase is the index of its bonus, so the first purchase takes
  // bonuses[0]. With two bonuses the third purchase has index 2, which is past the end, and gets
  // none. The range tests must stay ahead of the element access.
  const bool hasBonus = buyCount >= 0 && buyCount < std::ssize(bonuses) && bonuses[buyCount].Type != GoodsType::None;
  return hasBonus ? CheckGainGoods(uc, bonuses[buyCount]) : Ok;
}

// The id has to be in the table as well, so the right type alone is not enough.
bool IsValidProductOf(const ShopProduct& product, ShopProductType type) {
  return ShopProduct::Table().ContainsKey(product.Id) && product.Type == type;
}

void SetArenaProduct(TrackableUserContext& uc, uint8_t newTierLevel) {
  // Any entry holds back a new offer, whatever its end time.
  if (!uc.ArenaProducts.IsEmpty()) return;
  const ShopProduct* product = ShopProduct::Table().Find([&](const ShopProduct& product) {
    return product.Type == ShopProductType::Arena && product.OnSale && product.TierLevel == newTierLevel;
  });
  if (!product || IsArenaProductBuy(uc, *product)) return;
  const GameRule& rule = GameRule::Data();
  // Each time is taken from the clock as it is set, as the server takes them.
  uc.ArenaProducts.Set(product->Id, Clock::ServiceNow().AddHours(rule.ShopArenaProductExpireHour).Ticks);
  // The wait starts when the offer ends, which is why the offer's hours are added to the days.
  // With an offer of 24 hours and a wait of 7 days, the time stored is 8 days from now.
  uc.ProductReappearTime.Set(
      kArenaProductFamily,
      Clock::ServiceNow().AddDays(rule.ShopArenaProductReappearDay).AddHours(rule.ShopArenaProductExpireHour).Ticks);
}

// A ReplacementId of 0 has no flag, so it never counts as bought.
bool IsArenaProductBuy(const TrackableUserContext& uc, const ShopProduct& arenaProduct) {
  return IsArenaProductBuyInternal(uc, arenaProduct.Id) || IsArenaProductBuyInternal(uc, arenaProduct.ReplacementId);
}

// The day is added before the date is taken apart, so month ends carry over, and the old time of
// day is dropped. After a refresh on 31 January at 23:00, with the shop's hour at 4, the next is
// due on 1 February at 04:00.
DateTime GetShopRefreshTime(const TrackableUserContext& uc) {
  const DateTime day = uc.User->LastShopRefreshTime.AddDays(1);
  return DateTime::FromCalendar(day.Year(), day.Month(), day.Day(), GameRule::Data().TodayItemRefeshTime);
}

// The comparison is strict: at the exact due time the refresh is still refused.
bool IsAlreadyPastShopRefreshTime(const TrackableUserContext& uc) {
  return GetShopRefreshTime(uc) < Clock::ServiceNow();
}

ResultCode CheckRefreshShopTime(const TrackableUserContext& uc) { return IsAlreadyPastShopRefreshTime(uc) ? Ok : Fail; }

DateTime GetProductBuyTime(const TrackableUserContext& uc, const ShopProduct& product) {
  const DateTime* time = uc.ShopProductBuyTimes.TryGetValue(static_cast<int16_t>(EidHelper::GetData(product.Id)));
  return time ? *time : DateTime::MinValue();
}

// Both times are cut to their dates first, so a purchase at 23:50 is one day old at 00:10. Empty
// when the id is not positive or there is no record of a purchase.
std::optional<int> GetPurchaseElapsedDays(const TrackableUserContext& uc, const ShopProduct& product) {
  const UserSpecialProduct* bought = product.Id > 0 ? uc.SpecialProducts.TryGetValue(product.Id) : nullptr;
  if (!bought) return std::nullopt;
  return (Clock::ServiceNow().Date() - bought->PurchaseTime.Date()).Days();
}

// With a wait of 3 days, the day after the purchase leaves 2. The result turns negative once the
// wait is long over, and is 0 for a product never bought.
int GetPurchaseRemainCoolTimeDays(const TrackableUserContext& uc, const ShopProduct& product) {
  const std::optional<int> elapsed = GetPurchaseElapsedDays(uc, product);
  return elapsed ? product.PurchaseCoolTimeDays - *elapsed : 0;
}

bool CanPurchaseProduct(const TrackableUserContext& uc, const ShopProduct& product) {
  return GetPurchaseRemainCoolTimeDays(uc, product) < 1;
}

}  // namespace velmor::UserExtensions
