// What the dialogs of all four kinds of card share: the offer to put the card into the deck that is being edited. They
// close with `true` when the player takes it.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CardInfoDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(CardInfoDialog, UiDialog, UseButton, OnUseButtonClicked)

  // A summoner is not put into a deck.
  OptionalRef<Node> UseButton;

 protected:
  // The button shows on the deck page only.
  void OfferUse(bool canBeUsed) const;

 private:
  void OnUseButtonClicked() { Hide(true); }
};

}  // namespace velmor
