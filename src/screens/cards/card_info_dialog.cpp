/*
 * Offers the use button for a usable card on the deck page; without a navigator it stays hidden.
 */
#include "screens/cards/card_info_dialog.h"

#include "ui/navigation/page_navigator.h"

namespace velmor {

void CardInfoDialog::OfferUse(bool canBeUsed) const {
  const PageNavigator* navigator = G::ActivePageNavigator();
  if (UseButton) UseButton->SetActive(canBeUsed && navigator && navigator->CurrentPageName() == "Deck");
}

}  // namespace velmor
