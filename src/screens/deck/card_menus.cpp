/*
 * Adapts the card menu to its argument and passes button presses to the callback given with it.
 * Set stores both before choosing buttons, since the upgrade check reads the stored argument, and
 * runs again whenever the player's champion cards change. Info and Upgrade exclude each other, so
 * one call switches both.
 */
#include "screens/deck/card_menus.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "screens/collection/card_list.h"
#include "ui/display/card_texts.h"
#include "ui/guide/menu_guide.h"

namespace velmor {

void ShowGoldCost(Label& label, int gold) {
  label.Text = std::to_string(gold);
  label.Color = VelmorUtility::GetNotEnoughCostColor(G::Uc().User->Gold >= gold);
}

void CardMenus::Set(const Argument& argument, Action onAction) {
  _argument = argument;
  _onAction = std::move(onAction);
  if (argument.MenuType == MenuType::Collection) return;

  const bool isDonation = argument.MenuType == MenuType::Donation;
  UseButton_Text->Text = isDonation ? Nls::Str("요청") : Nls::Str("사용");
  if (!isDonation && argument.CardType == CardType::Summoner) return;
  // A donation can always be requested. Otherwise the card must be owned and not yet in the deck:
  // an owned champion already in the deck gets no Use button.
  UseButton->SetActive(isDonation || (OwnsCard(argument.CardType, argument.CardId) && !argument.IsInDeck));
  // Info is the default; the next call may replace it with Upgrade, but only for a champion in a
  // deck menu.
  ShowInfoOrUpgrade(false);
  UpdateUpgradeButtonUis();
}

void CardMenus::OnEnable() {
  G::EventSystem().RegisterListener<UserChampionCardChangeEvent>(this, &CardMenus::UpdateUpgradeButtonUis);
}

void CardMenus::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void CardMenus::ShowInfoOrUpgrade(bool isUpgradable) {
  InfoButton->SetActive(!isUpgradable);
  UpgradeButton->SetActive(isUpgradable);
}

void CardMenus::UpdateUpgradeButtonUis() {
  // A menu that was never set has the default `Collection` type, so an early event ends here.
  if (_argument.MenuType != MenuType::Deck || _argument.CardType != CardType::Champion) return;
  const UserChampionCard* card = G::Uc().ChampionCards.TryGetValue(_argument.CardId);
  // The lookup gives null for a champion the player lacks, which then counts as not upgradable.
  const bool isUpgradable = card && card->IsUpgradable();
  ShowInfoOrUpgrade(isUpgradable);
  // `NextLevel()` is read only for an upgradable card. Otherwise a cost of 0 is written and its
  // text cleared again below.
  ShowGoldCost(*UpgradeButton_CostText, isUpgradable ? card->NextLevel()->RequiredGold : 0);
  if (!isUpgradable) UpgradeButton_CostText->Text.clear();
}

// A lesson may have lifted the button over its curtain. It goes back before the owner acts on the card.
void CardMenus::OnUseButtonClick() {
  // The guide may be null, and outside the lessons before the first game nothing needs to be put
  // back.
  if (MenuGuide* guide = TutorialHelper::Guide(); guide && guide->IsDoingPreGametutorial)
    guide->RestoreLiftedUiWithin(GetNode());
  Report(ButtonClickResult::Use);
}

void CardMenus::Report(ButtonClickResult result) const {
  // A copy, because the owner may set the menu again.
  if (const Action action = _onAction) action(result);
}

}  // namespace velmor
