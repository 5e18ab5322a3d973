// The bubble that hangs below a chest's icon and lists what the chest can hold. Any touch closes it.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class ChestContents;

class ChestToolTipDialog : public UiDialog {
 public:
  struct Argument {
    int ChestId = 0;
    // The icon's, in the world.
    Vec3 TargetPosition{0};
  };

  VELMOR_COMPONENT(ChestToolTipDialog, UiDialog, Summary)

  Ref<ChestContents> Summary;

 private:
  void OnShow(const std::any& param) override;
};

}  // namespace velmor
