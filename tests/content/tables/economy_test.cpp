/*
 * Holds the chest, shop, card and rune rows to rules that span several fields or tables, so that
 * data which loads but could not be used in play fails here. Each test walks whole tables and
 * hands Require the row, the field and a phrase that completes the message. The chest tests build
 * on each other: the first proves that a chest's id follows from its type, rarity and tier, and
 * the second looks chests up by such ids. The shop tests share one notion of which products are
 * cards.
 */
#include <cmath>

#include "content/tables/table_check.h"
#include "data/rows/chest.h"
#include "data/rows/levels.h"
#include "data/rows/rune.h"
#include "data/rows/shop_product.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

class Economy : public TableCheck {
 protected:
  // Items of weight 0 do not count as candidates. `typeCount` may have a fraction, and rounding it
  // up asks for enough items for the larger draw: 2.3 needs three items with a weight above 0. A
  // count of 0 passes with an empty list.
  static void CheckDraw(const Chest& chest, std::string_view field, std::span<const ProbItem> items, float typeCount) {
    const auto drawable = std::ranges::count_if(items, [](const ProbItem& item) { return item.Weight > 0; });
    Require(static_cast<float>(drawable) >= std::ceil(typeCount), chest, field, "has fewer items than are drawn");
    // Unlike the count above, this looks at items of weight 0 as well.
    Require(std::ranges::all_of(items, [](const ProbItem& item) { return item.Goods.ValueExtra == 0; }), chest, field,
            "must list cards with a count of 0");
  }

  // Both shop tests ask this, so a new kind of card product has to be added here for either of
  // them to treat it as one.
  static bool SellsACard(const ShopProduct& product) {
    return product.Type == ShopProductType::SummonerCard || product.Type == ShopProductType::ChampionCard;
  }
};

TEST_F(Economy, EveryChestCanBeOpened) {
  for (const Chest& chest : Chest::Table()) {
    const auto tier = static_cast<uint8_t>(chest.Tier);
    Require(chest.Id == EidHelper::GetChestId(chest.Type, chest.Rarity, tier), chest, "Id",
            "is not made of its type, rarity and tier");
    Require(TierLevel::FindTierLevel(tier), chest, "Tier", "is no tier");
    Require(chest.MinGold <= chest.MaxGold, chest, "MinGold", "is above the maximum");
    Require(chest.MinGem <= chest.MaxGem, chest, "MinGem", "is above the maximum");
    Require(chest.MinDust <= chest.MaxDust, chest, "MinDust", "is above the maximum");
    Require(chest.MinExp <= chest.MaxExp, chest, "MinExp", "is above the maximum");
    Require(chest.TotalCardCount > 0, chest, "TotalCardCount", "leaves the chest without cards");

    // A fractional part may come to nothing, so just the whole parts are sure to use up cards.
    // With 2.5 summoner cards and 1.5 extra rewards that is 2 + 1 = 3: a chest of 10 cards has
    // some left for champions, while a chest of 3 has none and needs no champion types.
    const float surelyTaken = std::floor(chest.SummonerCardCount) + std::floor(chest.ExtraRewardCount);
    const bool hasChampions = static_cast<float>(chest.TotalCardCount) > surelyTaken;
    Require(!hasChampions || chest.ChampionCardTypeCount >= 1, chest, "ChampionCardTypeCount", "must be at least 1");
    // Here nothing is rounded: even 0.2 summoner cards may yield one, and then a type is needed to
    // draw it from.
    Require(chest.SummonerCardCount == 0 || chest.SummonerCardTypeCount >= 1, chest, "SummonerCardTypeCount",
            "must be at least 1");
    CheckDraw(chest, "SummonerCardProbItems", chest.SummonerCardProbItems, chest.SummonerCardTypeCount);
    CheckDraw(chest, "ChampionCardProbItems", chest.ChampionCardProbItems, chest.ChampionCardTypeCount);
    CheckDraw(chest, "ExtraRewardProbItems", chest.ExtraRewardProbItems, chest.ExtraRewardCount);
  }
}

TEST_F(Economy, EveryTierHasTheChestsThatAreGivenAndSold) {
  for (const TierLevel& tier : TierLevel::Table()) {
    RequireRow<Chest>(EidHelper::GetChestId(ChestType::Free, ChestRarityType::Uncommon, tier.Level));
    RequireRow<Chest>(EidHelper::GetChestId(ChestType::Honor, ChestRarityType::Rare, tier.Level));
    for (const ShopProduct& product : ShopProduct::Table()) {
      if (product.Type != ShopProductType::Chest) continue;
      // For a chest product, Value holds a rarity, and the chest it stands for depends on the
      // tier. Each such product is therefore looked up once for every tier.
      const Chest* chest = Chest::GetChest(ChestType::Normal, static_cast<ChestRarityType>(product.Value), tier.Level);
      Require(chest && chest->ChestPrice > 0, product, "Value", "has no chest with a price in every tier");
    }
  }
}

TEST_F(Economy, EveryProductCanBeBought) {
  for (const ShopProduct& product : ShopProduct::Table()) {
    const bool isChest = product.Type == ShopProductType::Chest;
    // A chest takes its price from its own row, which the test above checks, so the product's
    // Price may stay 0.
    Require(isChest || product.Price > 0, product, "Price", "is missing");
    // Goods is optional, and both a missing and an empty list fail. Cards are excused because the
    // test below counts card products with and without goods as two separate kinds.
    Require(isChest || SellsACard(product) || (product.Goods && !product.Goods->empty()), product, "Goods",
            "is missing");
    Require(!SellsACard(product) || (product.Value == 1 && product.PaymentType == PaymentType::Gold), product, "Value",
            "the offline shop delivers one card, for gold");
    Require(product.ReplacementId == 0 || ShopProduct::Table().ContainsKey(product.ReplacementId), product,
            "ReplacementId", "names no product");
    // An empty list means no bonuses and passes whatever the maximum is. Otherwise a BuyCountMax
    // of 3 needs exactly 3 entries.
    Require(product.BuyCountBonusGoods.empty() || std::ssize(product.BuyCountBonusGoods) == product.BuyCountMax,
            product, "BuyCountBonusGoods", "needs one entry for each purchase");
  }
}

TEST_F(Economy, ANewPlayersShopCanBeFilled) {
  // Splits the card products open to tier 1 by whether they carry goods: those that do count as
  // packs, the rest as single cards. No product counts towards both kinds of slot.
  const auto count = [](bool hasGoods) {
    return std::ranges::count_if(ShopProduct::Table(), [=](const ShopProduct& product) {
      return SellsACard(product) && product.TierLevel <= 1 && product.Goods.has_value() == hasGoods;
    });
  };
  const GameRule& rule = GameRule::Data();
  RequireRule(count(true) >= rule.ShopUpgradePackSlotCount, "ShopUpgradePackSlotCount", "is more than there are packs");
  RequireRule(count(false) >= rule.ShopTodayProductSlotCount, "ShopTodayProductSlotCount",
              "is more than there are cards");
}

TEST_F(Economy, GrindingNeverPaysForCrafting) {
  // The comparison is strict, since equal amounts would let a card be bought and ground again at
  // no loss: 99 against 100 passes, 100 against 100 fails. A row with both amounts at 0 fails too.
  const auto check = [](const auto& table) {
    for (const auto& card : table)
      Require(card.DustOnGrind < card.DustOnPurchase, card, "DustOnGrind", "is not below the price");
  };
  check(SpellCard::Table());
  check(Rune::Table());
}

}  // namespace
}  // namespace velmor
