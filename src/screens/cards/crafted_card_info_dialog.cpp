/*
 * Decides which buttons a spell's or rune's dialog offers, and crafts the card on request. A
 * derived dialog sets its card slot and then calls ShowOffer, which keeps the slot and the offer
 * for the later steps. Whether the card is owned is read from the slot's lock.
 */
#include "screens/cards/crafted_card_info_dialog.h"

#include "core/locale/nls.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/templates/theme.h"
#include "model/player_state.h"
#include "net/requests/families/card_task_processor.h"
#include "resources/constants.h"
#include "ui/badges/badge_context.h"
#include "ui/cards/crafted_card_slots.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

// The title is copied from the slot's own label, which is why the slot has to be set first.
void CraftedCardInfoDialog::ShowOffer(CraftedCardSlot& card, const Offer& offer) {
  _card = &card;
  _offer = offer;
  Title->Text = card.Name->Text;
  UpdateButtonUi();
}

// Dust equal to the price is enough: 100 buys a card that costs 100.
bool CraftedCardInfoDialog::IsAffordable() const { return G::Uc().User->Dust >= _offer.DustOnPurchase; }

void CraftedCardInfoDialog::UpdateButtonUi() const {
  const bool isOwned = !_card->IsLocked();
  // Making needs a locked card and using an owned one, so the two are never offered together. A
  // locked card that can't be crafted gets neither.
  MakeButton->SetActive(!_offer.HideButtonUis && !isOwned && _offer.IsCraftable);
  MakeButton_Price_Text->Text = Format("{0:#,##0}", _offer.DustOnPurchase);
  MakeButton_Price_Text->Color = G::Theme().GetColor(IsAffordable() ? "dustAffordable" : "dustUnaffordable");
  OfferUse(!_offer.HideButtonUis && isOwned && !_offer.IsInDeck);
  BottomUis->SetActive(MakeButton->ActiveSelf() || UseButton->ActiveSelf());
}

void CraftedCardInfoDialog::OnMakeButtonClicked() {
  const auto refuse = [](ResultCode code) { G::UiManager().ShowSimpleMessageBox(Nls::Str(code)); };
  if (!_card->IsLocked()) {
    return refuse(_card->Type() == CardType::Spell ? ResultCode::GainFailedAlreadyHasSpellCard
                                                   : ResultCode::GainFailedAlreadyHasRune);
  }
  if (!IsAffordable()) return refuse(ResultCode::NotEnoughDust);
  StartTask(ProcessMake());
}

Task CraftedCardInfoDialog::ProcessMake() {
  const CardType type = _card->Type();
  const int cardId = _card->CardId();
  const auto make =
      type == CardType::Spell ? CardTaskProcessor::ProcessMakeSpellCard : CardTaskProcessor::ProcessMakeRune;
  // A failed request ends here and leaves the buttons as they were.
  if (!co_await make(cardId)) co_return;

  _card->ShowUnlockEffect();
  G::Audio().Play(Constant::Sound::CardCraft);
  // This asks the slot for its lock again, so it follows the unlocking.
  UpdateButtonUi();
  G::BadgeContext().RemoveNewCardId(type, cardId);
}

}  // namespace velmor
