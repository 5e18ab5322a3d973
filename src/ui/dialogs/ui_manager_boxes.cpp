// The manager's built-in dialogs: message boxes, the toast, and the two that the login scene opens.
#include "core/locale/nls.h"
#include "resources/constants.h"
#include "ui/dialogs/arguments/permission.h"
#include "ui/dialogs/boxes/message_box_dialog.h"
#include "ui/dialogs/boxes/simple_text_box_dialog.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

// Serves the overload that is given no sound. Four captions get the caution popup sound, and every
// other caption gets the normal one.
const char* SoundOf(MessageCaption caption) {
  using enum MessageCaption;
  const bool isCaution =
      caption == Announce || caption == Warning || caption == LoginFailed || caption == ConnectionError;
  return isCaution ? Constant::Sound::PopupCaution : Constant::Sound::PopupNormal;
}

}  // namespace

// The overloads form a chain: this one adds the sound, the next turns the caption into text, and
// the last opens the dialog. SoundOf needs the enum value, so a caller with a caption of its own
// has to name the sound too.
UiDialogHandle UiManager::ShowMessageBox(MessageCaption caption, std::string message, QuestionType questionType) {
  return ShowMessageBox(caption, std::move(message), questionType, SoundOf(caption));
}

UiDialogHandle UiManager::ShowMessageBox(MessageCaption caption, std::string message, QuestionType questionType,
                                         std::string audioId) {
  // The caption is translated here, so a caption that reaches the last overload as a string goes
  // to the dialog untranslated.
  return ShowMessageBox(Nls::Str(caption), std::move(message), questionType, std::move(audioId));
}

UiDialogHandle UiManager::ShowMessageBox(std::string caption, std::string message, QuestionType questionType,
                                         std::string audioId) {
  return ShowBuiltIn("MessageBoxDialog",
                     MessageBoxDialog::Argument{questionType, std::move(caption), std::move(message)},
                     std::move(audioId));
}

// This dialog takes no argument, and the sound is left to ShowBuiltIn.
UiDialogHandle UiManager::ShowSelectServerDialog() { return ShowBuiltIn("SelectServerDialog", {}); }

UiDialogHandle UiManager::ShowPermissionGrantDialog(const AndroidPermissionGrantDialogArgument& argument) {
  return ShowBuiltIn("AndroidPermissionGrantDialog", argument);
}

void UiManager::ShowSimpleMessageBox(const std::string& text, float duration) {
  // `_toast` holds a single handle, so the toast before must be hidden while it can still be
  // reached through it.
  HideSimpleMessageBox();
  _toast =
      ShowBuiltIn("SimpleTextBoxDialog", SimpleTextBoxDialog::Argument{text, duration}, Constant::Sound::NoticeGeneral);
}

void UiManager::HideSimpleMessageBox() {
  // Without a toast there is no dialog to fetch, and the call does nothing.
  if (auto* toast = _toast.Dialog<SimpleTextBoxDialog>()) {
    toast->StopHideCallBackTimer();
    toast->Hide();
  }
}

}  // namespace velmor
