// Shows a rune, to be crafted or put into the deck.
#pragma once

#include "screens/cards/crafted_card_info_dialog.h"
#include "ui/dialogs/arguments/card_info.h"

namespace velmor {

class RuneCardSlot;

class RuneInfoDialog : public CraftedCardInfoDialog {
 public:
  using Argument = RuneInfoDialogArgument;

  VELMOR_COMPONENT(RuneInfoDialog, CraftedCardInfoDialog, Card)

  Ref<RuneCardSlot> Card;

 private:
  Task ProcessPrepareShow(std::any param) override;
};

}  // namespace velmor
