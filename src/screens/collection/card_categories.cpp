/*
 * Builds the card categories offered by the character, spell and rune tabs, and runs the row of
 * buttons that chooses among them. Each builder collects filtered, ordered card ids and pairs them
 * with a callback, so a category is a plain value whose count of new cards is still read fresh at
 * every badge refresh. The bar matches buttons and categories by position alone: button 2 belongs
 * to category 2, both for the selection and for the badges. Show therefore stores the new
 * categories before it touches a button.
 */
#include "screens/collection/card_categories.h"

#include "core/locale/nls.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "resources/resource_manager.h"
#include "ui/badges/badge_context.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

CardCategory CharacterCategory(CardType type, std::string name, std::vector<int> cardIds) {
  return {type, std::move(name), std::move(cardIds),
          [type] { return G::BadgeContext().GetNewCardCountGroupByCardType(type); }};
}

// `ownerId` decides which spells are listed and which new ones are counted, while
// `describingSummonerId` only travels along as the category's `SummonerCardId`. They differ for
// the common spells, which have no owner but still need a summoner's numbers.
CardCategory SpellCategory(std::string name, int ownerId, int describingSummonerId) {
  std::vector<const SpellCard*> spells = SpellCard::GetCardsOnlyUsableOnDeck(ownerId, true, true);
  std::ranges::stable_sort(spells, {}, &SpellCard::SortOrder);
  std::vector<int> cardIds;
  cardIds.reserve(spells.size());
  for (const SpellCard* spell : spells) cardIds.push_back(spell->Id);
  return {CardType::Spell, std::move(name), std::move(cardIds),
          [ownerId] { return G::BadgeContext().GetNewSpellCardCountGroupBySummoner(ownerId, true); },
          describingSummonerId};
}

CardCategory RuneCategory(RuneType type) {
  std::vector<int> cardIds;
  for (const Rune& rune : Rune::Table()) {
    if (rune.IsEnable && rune.Type == type) cardIds.push_back(rune.Id);
  }
  // Highest grade first. The sort is stable, so runes of equal grade keep their table order: ids
  // 10, 11, 12 with grades 1, 3, 3 become 11, 12, 10.
  std::ranges::stable_sort(cardIds, std::greater{}, [](int id) { return Rune::Table()[id].Grade; });
  return {.Type = CardType::Rune,
          .Name = Nls::Str(type),
          .CardIds = std::move(cardIds),
          .CountNewCards = [type] { return G::BadgeContext().GetNewRuneCardCountGroupByRuneType(type); },
          .Icon = Format("RuneToggle_{0:00}", static_cast<int>(type))};
}

}  // namespace

std::vector<CardCategory> CharacterCategories() {
  return {CharacterCategory(CardType::Summoner, Nls::Str("Summoners"), SummonerCard::GetSortedEnableCardIds()),
          CharacterCategory(CardType::Champion, Nls::Str("Champions"), ChampionCard::GetSortedEnableCardIds())};
}

std::vector<CardCategory> SpellCategories() {
  // The first row of the summoner table lends its numbers to the common spells, so the table must
  // not be empty.
  std::vector categories{SpellCategory(Nls::Str("공통"), kNoSummoner, (*SummonerCard::Table().begin()).Id)};
  for (const int id : SummonerCard::GetSortedEnableCardIds()) {
    categories.push_back(SpellCategory(SummonerCard::Table()[id].Name, id, id));
  }
  return categories;
}

std::vector<CardCategory> RuneCategories() {
  std::vector<CardCategory> categories;
  categories.reserve(std::size(kRuneCategoryTypes));
  for (const RuneType type : kRuneCategoryTypes) categories.push_back(RuneCategory(type));
  return categories;
}

void CardCategoryBar::Show(std::vector<CardCategory> categories) {
  _categories = std::move(categories);
  // Names and icons are set only when buttons are built; a matching count keeps the buttons as
  // they are.
  if (Buttons.size() != _categories.size()) BuildButtons();
  // Raises the change for the first category, whose listeners may call `Selected()`, so
  // `_categories` has to be in place by now.
  Refresh(0);
  RefreshBadge();
}

void CardCategoryBar::OnEnable() {
  G::BadgeContext().OnRefreshBadgeOnCardCountUis.Add(this, &CardCategoryBar::RefreshBadge);
}

void CardCategoryBar::OnDisable() { G::BadgeContext().OnRefreshBadgeOnCardCountUis.Remove(this); }

void CardCategoryBar::BuildButtons() {
  using enum ResourceCategoryType;
  for (const Ref<CustomButton>& button : Buttons) button->GetNode().Destroy();
  std::vector<Ref<CustomButton>> buttons;
  for (const CardCategory& category : _categories) {
    const bool hasIcon = !category.Icon.empty();
    CustomButton& button = *buttons.emplace_back(G::ResourceManager().Instantiate<CustomButton>(
        UiTemplateCommon, hasIcon ? "ToggleImageTextButton" : "ToggleButton", &GetNode()));
    button.GetNode().At("Text").Require<Label>().Text = category.Name;
    if (hasIcon) LoadSpriteAsync(button.GetNode().At("Icon").Require<Image>(), UiMainSceneDeck, category.Icon);
    button.InitCornerBadge();
  }
  Init(std::move(buttons));
}

// Before the first Show there are no categories, so an early signal passes through without
// indexing `Buttons`.
void CardCategoryBar::RefreshBadge() {
  for (size_t i = 0; i < _categories.size(); ++i) {
    const CardCategory& category = _categories[i];
    Buttons[i]->RefreshBadge(category.CountNewCards(),
                             BadgeContext::GetUpgradableCardCountGroupByCardType(category.Type));
  }
}

}  // namespace velmor
