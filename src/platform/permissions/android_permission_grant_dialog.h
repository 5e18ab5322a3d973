#pragma once

#include "engine/canvas/graphics/label.h"
#include "ui/dialogs/arguments/permission.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

// Says what a permission is for while the system's prompt is showing. It has no buttons: the granter closes it.
class AndroidPermissionGrantDialog : public UiDialog {
 public:
  using Argument = AndroidPermissionGrantDialogArgument;

  VELMOR_COMPONENT(AndroidPermissionGrantDialog, UiDialog, Comment, Reason, Alternative)

  Ref<Label> Comment;
  Ref<Label> Reason;
  Ref<Label> Alternative;

 private:
  void OnShow(const std::any& param) override;
  void OnEscapeButtonClick() override {}
};

}  // namespace velmor
