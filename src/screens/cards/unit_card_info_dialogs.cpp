/*
 * Runs the dialogs of summoner and champion cards on one path. ProcessPrepare stores the argument
 * in _arg, which the card, the buttons and the tabs are all filled from. While the dialog is
 * enabled, a change to the player's own card updates the level there and refreshes buttons and
 * tab. An upgrade goes from a check through the request to the celebration dialog, and then closes
 * this one.
 */
#include "screens/cards/unit_card_info_dialogs.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "engine/audio/audio_player.h"
#include "model/events/user_events.h"
#include "resources/constants.h"
#include "screens/cards/card_info_pages.h"
#include "screens/cards/card_upgrade_dialog.h"
#include "screens/cards/illust_view_dialog.h"
#include "screens/cards/unit_card.h"
#include "ui/badges/badge_context.h"
#include "ui/cards/leveled_card_slots.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/card_texts.h"
#include "ui/guide/menu_guide.h"
#include "ui/navigation/tab_controller.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {

// The card is enlarged, and its gauge would be too: it is drawn smaller, and a little wider than the card.
constexpr float kGaugeScale = 0.7f;
constexpr float kGaugeWidth = 280;

// Recasts the summoner's argument as a champion's so that both share ProcessPrepare. Hiding the
// buttons hides the card count as well.
Task SummonerCardInfoDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  return ProcessPrepare({.CardId = argument.CardId,
                         .CardLevel = argument.CardLevel,
                         .HideButtonUis = argument.HideButtonUis,
                         .HideCardCountUi = argument.HideButtonUis,
                         .IgnoreCardInfoChange = argument.IgnoreCardInfoChange});
}

Task UnitCardInfoDialog::ProcessPrepare(ChampionCardInfoDialogArgument argument) {
  // Stored before anything else, as UpdateUpgradeUis and the click handlers read _arg.
  _arg = argument;
  Title->Text = UnitCard(_arg.CardId).Name;
  const AsyncGroupHandle pictures = Card->SetAsync(
      _arg.CardId, {_arg.CardLevel, _arg.IgnoreCardInfoChange, _arg.HideCardCountUi, kGaugeScale, kGaugeWidth});
  Card->BindOnClick(this, &UnitCardInfoDialog::OnCardSlotClick);
  Accessor.BottomUis->SetActive(!_arg.HideButtonUis);
  UpdateUpgradeUis();
  OfferUse(!_arg.IsInDeck);
  co_await pictures;
}

// Each showing begins on the first tab, whichever was open before.
void UnitCardInfoDialog::OnShow(const std::any&) { TabController->SelectTab(0, MakeTabArgument()); }

void UnitCardInfoDialog::OnEnable() {
  G::EventSystem().RegisterListener<UserChampionCardChangeEvent>(
      this, [this](const UserChampionCardChangeEvent& event) {
        // The event covers all changed champions; only a change to the card on display matters.
        if (event.ChampionCardsTracker.ChangeMap.contains(_arg.CardId)) OnOwnCardChanged();
      });
  G::EventSystem().RegisterListener<UserSummonerCardChangeEvent>(
      this, [this](const UserSummonerCardChangeEvent& event) {
        if (event.SummonerCardsTracker.ChangeMap.contains(_arg.CardId)) OnOwnCardChanged();
      });
}

void UnitCardInfoDialog::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void UnitCardInfoDialog::OnEscapeButtonClick() {
  // The key is ignored during that tutorial, so it can't close the dialog.
  if (!TutorialHelper::IsDoingPreGametutorial()) CardInfoDialog::OnEscapeButtonClick();
}

void UnitCardInfoDialog::OnOwnCardChanged() {
  // A dialog opened with a fixed level keeps it, whatever happens to the player's own card.
  if (_arg.IgnoreCardInfoChange) return;
  const UserCard* card = UnitCard(_arg.CardId).OwnCard();
  // The level is renewed before the two calls below, which both read it. A card the player does
  // not have counts as level 0.
  _arg.CardLevel = card ? card->Level : 0;
  UpdateUpgradeUis();
  TabController->RefreshCurrentPage(MakeTabArgument());
}

std::any UnitCardInfoDialog::MakeTabArgument() const {
  return CardInfoPage::TabArgument{_arg.CardId, _arg.CardLevel, _arg.IgnoreCardInfoChange};
}

void UnitCardInfoDialog::UpdateUpgradeUis() const {
  if (_arg.HideButtonUis) return;
  const UnitCard card(_arg.CardId);
  const bool isUpgradable = card.HasCopiesToUpgrade();
  Accessor.GainExp->SetActive(isUpgradable);
  Accessor.UpgradeButton->SetActive(isUpgradable);
  // An owned card that can't be upgraded for want of more than gold shows the disabled button; a
  // card not owned shows neither.
  Accessor.DisableUpgradeButton->SetActive(!isUpgradable && card.OwnCard());

  // A level's row holds the price of reaching it: at level 4 the price is in row 5. Past the
  // highest level there is no row, and the text for the maximum replaces the price, without its
  // icon.
  const CardLevel* next = card.LevelRow(_arg.CardLevel + 1);
  const std::string price = next ? std::to_string(next->RequiredGold) : Nls::Str("최대");
  Accessor.UpgradeButton_Price_Text->Text = Accessor.DisableUpgradeButton_Price_Text->Text = price;
  // Only the gold can be short when the button shows.
  if (isUpgradable) {
    Accessor.UpgradeButton_Price_Text->Color =
        VelmorUtility::GetNotEnoughCostColor(card.CheckUpgradable() == ResultCode::Ok);
  }
  Accessor.UpgradeButton_Price_Icon->SetActive(next != nullptr);
  Accessor.DisableUpgradeButton_Price_Icon->SetActive(next != nullptr);
  // The benefit text needs the row, so at the highest level it stays unwritten.
  if (!next) return;
  Accessor.GainExp->Text =
      Format("{0} <color=#74e289>EXP +{1}</color>", Nls::Str("Upgrade Benefit: "), next->GainedUserExp);
}

void UnitCardInfoDialog::OnUpgradeButtonClicked() {
  // Checked again on the click, as the button also shows when gold is short. That case leads to
  // the gold shop; any other refusal is shown as a message.
  const ResultCode code = UnitCard(_arg.CardId).CheckUpgradable();
  if (code == ResultCode::NotEnoughGold) return UiDialogHelper::ShowGoToGoldShopMessageBox();
  if (code != ResultCode::Ok) return G::UiManager().ShowSimpleMessageBox(Nls::Str(code));
  G::Audio().Play(Constant::Sound::Purchase);
  StartTask(ProcessLevelUp());
}

Task UnitCardInfoDialog::ProcessLevelUp() {
  const UnitCard card(_arg.CardId);
  // Afterwards the button may be hidden.
  const Vec3 buttonPosition = Accessor.UpgradeButton->Position();
  // On failure the dialog stays open, with no celebration.
  if (!co_await card.LevelUp()) co_return;

  // Read after the request, so it holds the level and count that the celebration expects. The copy
  // is independent of later changes to the player's data.
  const UserCard upgraded = *card.OwnCard();
  G::UiManager().ShowModal(
      "CardUpgradeDialog",
      CardUpgradeDialog::Argument{EidHelper::GetCategory(card.Id), card.Id, upgraded.Level, upgraded.Count},
      Constant::Sound::PopupNormal);
  // The row of the level just reached is the one whose experience was promised: going from 4 to 5
  // reads row 5 both times. Without a stat bar the animation is left out.
  if (StatBar* bar = G::StatBar()) bar->ShowExpAnimation(card.LevelRow(upgraded.Level)->GainedUserExp, buttonPosition);
  G::BadgeContext().OnCardUpgrade();
  Hide();
}

void UnitCardInfoDialog::OnCardSlotClick() const {
  // The illustration is found by the card's resource name, not its id.
  G::UiManager().ShowModal("IllustViewDialog", IllustViewDialog::Argument{UnitCard(_arg.CardId).ResourceName},
                           Constant::Sound::PopupNormal);
}

}  // namespace velmor
