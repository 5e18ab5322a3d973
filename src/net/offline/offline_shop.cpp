#include "core/math/random.h"
#include "data/rows/champion_card.h"
#include "data/rows/shop_product.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "net/offline/offline_helper.h"

namespace velmor::OfflineHelper {
namespace {

// 0 when the player owns no enabled card of that kind.
template <class Row, class Cards>
int PickOwnedCard(const Cards& cards) {
  std::vector<int> ids = cards.Keys();
  std::erase_if(ids, [](int id) { return !Row::Table().TryGet(id) || !Row::Table()[id].IsEnable; });
  return ids.empty() ? 0 : ids[RandomUtility::GetRandomIndex(static_cast<int>(ids.size()))];
}

std::vector<const ShopProduct*> FindCardProducts(uint8_t tierLevel, bool withGoods) {
  return ShopProduct::Table().Where([=](const ShopProduct& product) {
    const bool sellsCard =
        product.Type == ShopProductType::SummonerCard || product.Type == ShopProductType::ChampionCard;
    return sellsCard && product.Goods.has_value() == withGoods && product.TierLevel <= tierLevel;
  });
}

void PickProduct(TrackableUserContext& uc, std::vector<const ShopProduct*> candidates, int slotCount) {
  G::Random().Shuffle(candidates);
  for (const ShopProduct* product : candidates | std::views::take(std::max(slotCount, 0))) {
    const int cardId = product->Type == ShopProductType::SummonerCard ? PickOwnedCard<SummonerCard>(uc.SummonerCards)
                                                                      : PickOwnedCard<ChampionCard>(uc.ChampionCards);
    if (cardId == 0) continue;
    uc.ShopProductCardProductIdHash.Set(product->Id, cardId);
    uc.ShopProductCardBuyCounts.Set(product->Id, 0);
  }
}

}  // namespace

void RefreshShop(TrackableUserContext& uc) {
  uc.User.Set(&UserData::LastShopRefreshTime, Clock::ServiceNow());
  uc.ShopProductCardProductIdHash.Clear();
  uc.ShopProductCardBuyCounts.Clear();
  PickProduct(uc, FindCardProducts(uc.User->TierLevel, true), GameRule::Data().ShopUpgradePackSlotCount);
  PickProduct(uc, FindCardProducts(uc.User->TierLevel, false), GameRule::Data().ShopTodayProductSlotCount);
}

}  // namespace velmor::OfflineHelper
