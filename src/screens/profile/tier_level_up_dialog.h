// Celebrates the tier that the player has just reached, with its emblem and name.
#pragma once

#include "screens/cards/celebration_dialog.h"
#include "ui/dialogs/arguments/progress.h"

namespace velmor {

class Label;

class TierLevelUpDialog : public CelebrationDialog {
 public:
  using Argument = TierLevelUpDialogArgument;

  VELMOR_COMPONENT(TierLevelUpDialog, CelebrationDialog, Name, Icon)

  Ref<Label> Name;
  Ref<Image> Icon;

 private:
  Task ProcessPrepareShow(std::any param) override;
  void OnEffectActivated() override {}
};

}  // namespace velmor
