#include <set>

#include "core/math/random.h"
#include "data/rows/champion_card.h"
#include "data/rows/shop_product.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "net/offline/offline_helper.h"

namespace velmor::OfflineHelper {
namespace {

// 0 when the player owns no enabled card of that kind that the shop does not offer already.
template <class Row, class Cards>
int PickOwnedCard(const Cards& cards, const std::set<int>& offered) {
  std::vector<int> ids = cards.Keys();
  std::erase_if(ids,
                [&](int id) { return !Row::Table().TryGet(id) || !Row::Table()[id].IsEnable || offered.contains(id); });
  return ids.empty() ? 0 : ids[RandomUtility::GetRandomIndex(static_cast<int>(ids.size()))];
}

std::vector<const ShopProduct*> FindCardProducts(uint8_t tierLevel, bool withGoods) {
  return ShopProduct::Table().Where([=](const ShopProduct& product) {
    const bool sellsCard =
        product.Type == ShopProductType::SummonerCard || product.Type == ShopProductType::ChampionCard;
    return sellsCard && product.Goods.has_value() == withGoods && product.TierLevel <= tierLevel;
  });
}

// A card is offered once in a shop, at one price. A product for which no owned card is left gives its slot to the next.
void PickProduct(TrackableUserContext& uc, std::vector<const ShopProduct*> candidates, int slotCount,
                 std::set<int>& offered) {
  G::Random().Shuffle(candidates);
  for (const ShopProduct* product : candidates) {
    if (slotCount <= 0) break;
    const int cardId = product->Type == ShopProductType::SummonerCard
                           ? PickOwnedCard<SummonerCard>(uc.SummonerCards, offered)
                           : PickOwnedCard<ChampionCard>(uc.ChampionCards, offered);
    if (cardId == 0) continue;
    offered.insert(cardId);
    uc.ShopProductCardProductIdHash.Set(product->Id, cardId);
    uc.ShopProductCardBuyCounts.Set(product->Id, 0);
    --slotCount;
  }
}

}  // namespace

void RefreshShop(TrackableUserContext& uc) {
  uc.User.Set(&UserData::LastShopRefreshTime, Clock::ServiceNow());
  uc.ShopProductCardProductIdHash.Clear();
  uc.ShopProductCardBuyCounts.Clear();
  std::set<int> offered;
  PickProduct(uc, FindCardProducts(uc.User->TierLevel, true), GameRule::Data().ShopUpgradePackSlotCount, offered);
  PickProduct(uc, FindCardProducts(uc.User->TierLevel, false), GameRule::Data().ShopTodayProductSlotCount, offered);
}

}  // namespace velmor::OfflineHelper
