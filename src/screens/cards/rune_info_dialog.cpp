/*
 * Sets the rune's slot and offers the rune at its row's price, leaving it craftable by default.
 */
#include "screens/cards/rune_info_dialog.h"

#include "data/rows/rune.h"
#include "ui/cards/crafted_card_slots.h"

namespace velmor {

Task RuneInfoDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  // Started first because ShowOffer reads the slot, and awaited last.
  const AsyncGroupHandle pictures = Card->SetAsync(argument.RuneId);
  ShowOffer(*Card, {.DustOnPurchase = Rune::Table()[argument.RuneId].DustOnPurchase,
                    .IsInDeck = argument.IsInDeck,
                    .HideButtonUis = argument.HideButtonUis});
  co_await pictures;
}

}  // namespace velmor
