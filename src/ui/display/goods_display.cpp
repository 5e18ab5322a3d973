/*
 * Chooses the picture, name, amount and pile size for goods by their type. For cards, spells,
 * runes and chests the goods' value is a row id in the table of that type. GetIconCategory and
 * GetIconName describe one picture between them, so they need the same `isReward`, and a type
 * added to one needs its case in the other.
 */
#include "ui/display/goods_display.h"

#include "core/text/format.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/rune.h"
#include "data/rows/shop_product.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"

namespace velmor::GoodsExtensions {

ResourceCategoryType GetIconCategory(Goods goods, bool isReward) {
  using enum ResourceCategoryType;
  switch (goods.Type) {
    case GoodsType::SummonerCard:
    case GoodsType::ChampionCard:
      return IconUnit;
    case GoodsType::SpellCard:
      // Ultimate spells have a category of their own, so the row has to be read even to find the
      // category.
      return SpellCard::Table()[goods.Value].IsUltimate ? IconUltimateSpell : IconSpell;
    case GoodsType::Gold:
    case GoodsType::Gem:
    case GoodsType::Dust:
    case GoodsType::Exp:
      return IconCommon;
    case GoodsType::Rune:
      return IconRune;
    case GoodsType::Chest:
      return isReward ? IconReward : IconChest;
    case GoodsType::PlayerIcon:
      return IconPlayer;
    default:
      return None;
  }
}

std::string GetIconName(Goods goods, bool isReward) {
  switch (goods.Type) {
    case GoodsType::SummonerCard:
      return SummonerCard::Table()[goods.Value].ResourceName();
    case GoodsType::ChampionCard:
      return ChampionCard::Table()[goods.Value].ResourceName();
    case GoodsType::SpellCard:
      return SpellCard::Table()[goods.Value].ResourceName();
    case GoodsType::Rune:
      return Rune::Table()[goods.Value].ResourceName();
    case GoodsType::PlayerIcon:
      // The icon's id is itself the sprite's name, so no row is needed.
      return std::to_string(goods.Value);
    case GoodsType::Gold:
    case GoodsType::Gem:
    case GoodsType::Dust:
    case GoodsType::Exp:
      return Format("Card_{0}", EnumName(goods.Type));
    case GoodsType::Chest:
      // Chests are pictured by rarity and not by id, so those of one rarity share a picture:
      // rarity 3 gives "Chest_Rarity_03", or "ChestReward_03" as a reward.
      return Format(isReward ? "ChestReward_{0:00}" : "Chest_Rarity_{0:00}",
                    static_cast<int>(Chest::Table()[goods.Value].Rarity));
    default:
      return {};
  }
}

int GetGoodsSortOrder(Goods goods) {
  const ShopProductType type = goods.Type == GoodsType::Gem    ? ShopProductType::Gem
                               : goods.Type == GoodsType::Gold ? ShopProductType::Gold
                                                               : ShopProductType::None;
  // The last product in table order that sells strictly less than the amount decides. With gold
  // offers of 100, 1000 and 10000 at sort orders 1, 2 and 3, an amount of 5000 gives 2, and
  // exactly 1000 gives 1. The result follows the order of the rows, so it depends on larger offers
  // coming later.
  int order = 1;
  for (const ShopProduct& product : ShopProduct::Table()) {
    // Only the first goods of an offer count, and an offer without any is passed over before
    // `front` is called.
    const bool sellsLess = product.Goods && !product.Goods->empty() && product.Goods->front().Value < goods.Value;
    if (product.Type == type && sellsLess) order = product.SortOrder;
  }
  return order;
}

std::string GetUndecoratedGoodsName(Goods goods) {
  if (goods.Type == GoodsType::ChampionCard) return ChampionCard::Table()[goods.Value].Name;
  if (goods.Type == GoodsType::SummonerCard) return SummonerCard::Table()[goods.Value].Name;
  return GetGoodsName(goods, false);
}

std::string GetFormattedGoodsAmount(Goods goods) { return Format("{0:N0}", GetGoodsAmount(goods)); }

bool IsCardType(Goods goods) {
  using enum GoodsType;
  // Runes count as cards here, though they are not named so.
  return goods.Type == SummonerCard || goods.Type == ChampionCard || goods.Type == SpellCard || goods.Type == Rune;
}

}  // namespace velmor::GoodsExtensions
