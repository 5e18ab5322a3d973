/*
 * Asks the resource manager for the sprite of every row that is shown with one, using names put
 * together from ids, numbers and enumerators. The fixture sets up an engine with the packed
 * resources, so what is tested is what was packed. Check handles the pictures that belong to a
 * table row, while guild icons and flags have no row and are asked for through Loads directly.
 */
#include <fmt/format.h>

#include "content/tables/table_check.h"
#include "core/locale/locale_code.h"
#include "data/rows/achievement.h"
#include "data/rows/campaign.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/levels.h"
#include "data/rows/player_icon.h"
#include "data/rows/rune.h"
#include "data/rows/shop_product.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"
#include "resources/resource_manager.h"
#include "support/resources/packed_resources.h"

namespace velmor {
namespace {

using enum ResourceCategoryType;

class RowPictures : public TableCheck {
 protected:
  static bool Loads(ResourceCategoryType category, const std::string& name) {
    return G::ResourceManager().LoadSprite(category, name) != nullptr;
  }

  // The picture must exist in each of the categories, not just in one. `name` may be a number or a
  // string, so an id can be passed as it is.
  template <class Row, class Name>
  static void Check(const Row& row, std::initializer_list<ResourceCategoryType> categories, const Name& name) {
    for (const ResourceCategoryType category : categories) {
      Require(Loads(category, fmt::to_string(name)), row, "picture",
              fmt::format("{} has no {}", EnumName(category), name));
    }
  }

 private:
  // The resources are built on the engine, so the engine has to be declared first.
  TestEngine _engine;
  PackedResources _resources{_engine};
};

TEST_F(RowPictures, UnitsAndCardsHaveTheirs) {
  for (const Unit& unit : Unit::Table()) {
    Check(unit, {IconUnit}, unit.Id);
    // The icon goes by the unit's id. The skill's name just tells whether there is a skill, and a
    // unit without one needs no icon.
    if (!unit.ActiveSkillName.empty()) Check(unit, {IconActiveSkill}, unit.Id);
    if (!unit.PassiveSkillName.empty()) Check(unit, {IconPassiveSkill}, unit.Id);
  }
  for (const SummonerCard& card : SummonerCard::Table()) {
    Check(card, {IllustUnitCard, IllustUnitFull, IllustUnitBanner, IllustUnitBackground}, card.ResourceName());
    // The mark is named by the card's id, unlike the illustrations above, which go by its resource
    // name.
    Check(card, {UiCommon}, fmt::format("SpellOwnerMark_{}", card.Id));
  }
  for (const ChampionCard& card : ChampionCard::Table())
    Check(card, {IllustUnitCard, IllustUnitFull}, card.ResourceName());
  for (const SpellCard& card : SpellCard::Table())
    Check(card, {card.IsUltimate ? IconUltimateSpell : IconSpell}, card.ResourceName());
  for (const Rune& rune : Rune::Table()) Check(rune, {IconRune}, rune.ResourceName());
}

TEST_F(RowPictures, ChestsAndProductsHaveTheirs) {
  for (const Chest& chest : Chest::Table()) {
    // The file names carry the rarity's number in two digits, so rarity 3 asks for
    // Chest_Rarity_03. Renumbering the enumerators would point every chest at another picture.
    const int rarity = static_cast<int>(chest.Rarity);
    Check(chest, {IconChest, IllustChest}, fmt::format("Chest_Rarity_{:02}", rarity));
    Check(chest, {IllustChest}, fmt::format("Chest_Rarity_Open_{:02}", rarity));
    Check(chest, {IconReward}, fmt::format("ChestReward_{:02}", rarity));
    Check(chest, {UiMainSceneCommon}, fmt::format("ChestSlot_Frame_{:02}", rarity));
  }
  for (const ShopProduct& product : ShopProduct::Table()) {
    // The enumerator's own name is part of the file name: a product paid with Gold asks for
    // Icon_Gold. Renaming the enumerator means renaming the picture.
    Check(product, {IconCommon}, "Icon_" + EnumName(product.PaymentType));
    if (product.Type == ShopProductType::Event) Check(product, {IllustShopEventSlot}, product.Id);
    if (product.Type == ShopProductType::Gem || product.Type == ShopProductType::Gold) {
      // SortOrder picks the picture as well as the place: a Gold product with SortOrder 2 asks for
      // Gold_Icon_2. Moving a product in the list therefore changes its picture.
      Check(product, {IconCommon}, fmt::format("{}_Icon_{}", EnumName(product.Type), product.SortOrder));
    }
  }
}

TEST_F(RowPictures, PlayersAndTheirProgressHaveTheirs) {
  for (const PlayerIcon& icon : PlayerIcon::Table()) Check(icon, {IconPlayer}, icon.ResourceName());
  for (const Achievement& row : Achievement::Table()) Check(row, {IconReward}, row.IconResourceName());
  for (const CampaignGroup& group : CampaignGroup::Table()) Check(group, {IllustCampaignGroup}, group.Id);
  for (const TierLevel& tier : TierLevel::Table()) {
    // Level 7 asks for Tier_07, Tierlevelup_07 and Map_07, so a new tier needs all three.
    Check(tier, {IconTier}, fmt::format("Tier_{:02}", tier.Level));
    Check(tier, {IconTier}, fmt::format("Tierlevelup_{:02}", tier.Level));
    Check(tier, {IconMap}, fmt::format("Map_{:02}", tier.Level));
  }
  // Icons count from 0, so a count of 3 needs Guild_0 to Guild_2. Pictures beyond the count go
  // unnoticed.
  for (int index = 0; index < GameRule::Data().GuildIconCount; ++index) {
    RequireRule(Loads(IconGuild, fmt::format("Guild_{}", index)), "GuildIconCount", "is more than there are pictures");
  }
  // Goes through the enumerators themselves, so adding a locale without a flag fails here.
  for (const LocaleCode locale : EnumValues<LocaleCode>()) {
    EXPECT_TRUE(Loads(IconNationalFlag, std::string(GuildLocaleCodeHelper::ToLocaleName(locale)))) << EnumName(locale);
  }
}

}  // namespace
}  // namespace velmor
