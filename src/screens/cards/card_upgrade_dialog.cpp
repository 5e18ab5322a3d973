/*
 * Prepares the dialog with the card one level below the level it has reached, then switches the
 * card slot to the new level when the animation reaches its effect. Both steps read the argument
 * that ProcessPrepareShow stores.
 */
#include "screens/cards/card_upgrade_dialog.h"

#include "core/locale/nls.h"
#include "engine/audio/audio_player.h"
#include "resources/constants.h"
#include "screens/cards/unit_card.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {

Task CardUpgradeDialog::ProcessPrepareShow(std::any param) {
  _argument = ArgumentOf<Argument>(param);
  const UnitCard card(_argument.CardId);
  // The argument holds the level after the upgrade: for 5, the card and its figures are those of
  // level 4, beside what level 5 adds.
  const int oldLevel = _argument.Level - 1;
  Name->Text = card.Name;
  SummonerCardSlot->SetActive(IsSummoner());
  ChampionCardSlot->SetActive(!IsSummoner());
  Status.ShowValues(card.UnitRow(), oldLevel, false);
  Status.ShowIncrements(card.UnitRow(), true);
  MinionAndTower->SetActive(IsSummoner());
  MinionAndTower_Value->Text = Format("Lv.{0}", oldLevel);
  MinionAndTower_UpgradeValue->Text = "+1";
  co_await ShowCard(oldLevel);
}

AsyncGroupHandle CardUpgradeDialog::ShowCard(int level) const {
  // The count is the one after the upgrade in both calls; only the level differs.
  const UserCard shown{.Level = static_cast<uint8_t>(level), .Count = _argument.Count};
  LeveledCardSlot& slot = IsSummoner() ? *SummonerCardSlot : *ChampionCardSlot;
  return slot.SetAsync(_argument.CardId, &shown);
}

void CardUpgradeDialog::OnEffectActivated() {
  // Unlike during preparation, nothing waits for these pictures.
  ShowCard(_argument.Level);
  G::Audio().Play(Constant::Sound::PopupCardUpgrade);
}

// The experience may have raised the player's level.
void CardUpgradeDialog::OnEnable() {
  OfferToTutorial(*this, TutorialControl::UpgradeGain, [this] {
    return &(MinionAndTower->ActiveSelf() ? MinionAndTower_UpgradeValue : Status.AbilityPower_UpgradeValue)->GetNode();
  });
}

void CardUpgradeDialog::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void CardUpgradeDialog::OnHide() { UiDialogHelper::ShowMainSceneDialogs(); }

}  // namespace velmor
