// The toast: one line of text that closes itself and lets touches through. `UiManager::ShowSimpleMessageBox` opens it.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CallBackTimer;
class Label;

class SimpleTextBoxDialog : public UiDialog {
 public:
  struct Argument {
    std::string Text;
    float Duration = 0;
  };

  VELMOR_COMPONENT(SimpleTextBoxDialog, UiDialog, Text, _callBackTimer)

  Ref<Label> Text;

  void StopHideCallBackTimer();

 private:
  void OnShow(const std::any& param) override;

  Ref<CallBackTimer> _callBackTimer;
};

}  // namespace velmor
