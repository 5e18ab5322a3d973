// The bubble that hangs below a chest's icon and lists what the chest can hold. Any touch closes it.
#pragma once

#include "ui/dialogs/arguments/chest.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class ChestContents;

class ChestToolTipDialog : public UiDialog {
 public:
  using Argument = ChestToolTipDialogArgument;

  VELMOR_COMPONENT(ChestToolTipDialog, UiDialog, Summary)

  Ref<ChestContents> Summary;

 private:
  void OnShow(const std::any& param) override;
};

}  // namespace velmor
