// Edits the player's name, checks it here and sends it. It closes with the new name once the server has taken it.
// Closing it also completes the tutorial's step that opens it: then the old name is sent, unchanged, if no other was.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class InputField;

class ChangeUserNameDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(ChangeUserNameDialog, UiDialog, InputField, OnOkButtonClick, OnCancelButtonClick)

  Ref<velmor::InputField> InputField;

 private:
  void OnShow(const std::any& param) override;
  void OnHide() override;
  void OnOkButtonClick();
  void OnCancelButtonClick() { Hide(); }
  Task ProcessChangeUserName(std::string name);

  bool _isChangeUserNameTutorialCompleted = false;
  bool _isSending = false;
};

}  // namespace velmor
