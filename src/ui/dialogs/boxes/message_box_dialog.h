// The stock question: a caption, a message and up to two buttons. It closes with the `QuestionResult` of the button, or
// with nothing on the back key. `UiManager::ShowMessageBox` opens it.
#pragma once

#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CustomButton;
class Label;

class MessageBoxDialog : public UiDialog {
 public:
  struct Argument {
    velmor::QuestionType QuestionType{};
    std::string Caption;
    std::string Message;
  };

  VELMOR_COMPONENT(MessageBoxDialog, UiDialog, CaptionText, MessageText, OkButton, CancelButton, CloseButton, Buttons)

  Ref<Label> CaptionText;
  Ref<Label> MessageText;
  // For the boxes with one button.
  Ref<CustomButton> OkButton;
  Ref<CustomButton> CancelButton;
  Ref<CustomButton> CloseButton;
  // For those with two.
  std::vector<Ref<CustomButton>> Buttons;

  void OnButtonClick(QuestionResult result) { Hide(result); }
  // Leaves the box to its caller to close: the back key does nothing, and there is no close button.
  void DisallowClosing();

 private:
  void OnShow(const std::any& param) override;

  void FitToMessage();
  void Offer(CustomButton& button, QuestionResult result);

  bool _isClosable = true;
};

}  // namespace velmor
