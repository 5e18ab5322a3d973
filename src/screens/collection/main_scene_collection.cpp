/*
 * Opens the requested tab and keeps its cards, found count and badges current. The page selects a
 * tab with a `TabArgument`, which makes the tab hand its categories to the button row; the change
 * of category then fills the grid and rewinds the scroll view. Changes to owned spells or runes
 * only rewrite the count, leaving the grid alone.
 */
#include "screens/collection/main_scene_collection.h"

#include "core/events/event_system.h"
#include "data/rows/summoner_card.h"
#include "engine/canvas/layout/layout_group.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "model/rules/progress.h"
#include "ui/badges/badge_context.h"

namespace velmor {

void MainScene_Collection::OnPageShow(const std::any& parameter) {
  PageItem::OnPageShow(parameter);
  // An argument of any other type makes the cast throw `std::bad_any_cast`.
  const Argument argument = parameter.has_value() ? std::any_cast<Argument>(parameter) : Argument{};
  TabController->SelectTab(argument.PageIndex, TabArgument{});
  RefreshBadge();
}

void MainScene_Collection::RefreshBadge() {
  const auto countNew = [](CardType type) { return G::BadgeContext().GetNewCardCountGroupByCardType(type); };
  const auto& buttons = TabController->TabButtons;
  // One tab holds both kinds of character, so 2 new summoners and 1 new champion count as 3.
  buttons[CharacterTabIndex]->RefreshBadge(countNew(CardType::Summoner) + countNew(CardType::Champion),
                                           BadgeContext::GetAllUpgradableCardCount());
  buttons[SpellTabIndex]->RefreshBadge(countNew(CardType::Spell));
  buttons[RuneTabIndex]->RefreshBadge(countNew(CardType::Rune));
}

void CollectionTab::OnCreate() { CardSlots->Clicked.Add(this, &CollectionTab::OnCardSlotClick); }

// Also drops the listeners that the derived tabs register, so they need no cleanup of their own.
void CollectionTab::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void CollectionTab::OnPageShow(const std::any& parameter) {
  // An empty parameter means the tab controller is only setting up, so no categories are built
  // yet.
  if (parameter.has_value()) CategoryToggleGroup->Show(Categories());
}

void CollectionTab::OnCategoryValueChanged() {
  const CardCategory& category = CategoryToggleGroup->Selected();
  CardSlots->Show(category.Type, category.CardIds, category.SummonerCardId);
  // The layout must be up to date before scrolling, because the normalized position is relative to
  // the content's height. Stopping the movement keeps an earlier fling from carrying the new list
  // off its top, which is position 1.
  RebuildLayout(CardSlots->GetNode());
  ScrollRect->StopMovement();
  ScrollRect->SetVerticalNormalizedPosition(1);
  RefreshCount();
}

void CollectionTab::RefreshCount() {
  const CardCategory& category = CategoryToggleGroup->Selected();
  CountText->Text = MakeFoundText(category.Type, category.CardIds);
}

void CollectionTab::OnCardSlotClick(const CollectionCardSlot& slot) {
  G::BadgeContext().RemoveNewCardId(slot.Type(), slot.CardId());
  ShowListedCardDialog(slot.Type(), slot.CardId(), SummonerForDialog());
}

int MainScene_Collection_Spell::SummonerForDialog() const { return (*SummonerCard::Table().begin()).Id; }

void MainScene_Collection_Spell::OnEnable() {
  G::EventSystem().RegisterListener<UserSpellCardChangeEvent>(this, [this] { RefreshCount(); });
}

void MainScene_Collection_Rune::OnPageShow(const std::any& parameter) {
  const bool isUnlocked = UserExtensions::IsRuneContentsUnlocked(G::Uc());
  LockedUis->SetActive(!isUnlocked);
  Content->SetActive(isUnlocked);
  // While runes are locked, neither the categories nor the listener is set up; the next showing
  // checks again.
  if (!isUnlocked) return;
  CollectionTab::OnPageShow(parameter);
  G::EventSystem().RegisterListener<UserRuneChangeEvent>(this, [this] { RefreshCount(); });
}

}  // namespace velmor
