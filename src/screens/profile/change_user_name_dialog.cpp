/*
 * Checks an edited player name locally, sends it to the server and closes with it once it is
 * accepted. OK starts the sending task, which holds _isSending until the answer comes. OnHide goes
 * by the tutorial flag that OnShow read and the task may set.
 */
#include "screens/profile/change_user_name_dialog.h"

#include "core/locale/nls.h"
#include "core/text/name_checker.h"
#include "core/text/word_checker.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/controls/input_field.h"
#include "model/player_state.h"
#include "net/requests/families/basic_task_processor.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

void ChangeUserNameDialog::OnShow(const std::any&) {
  _isSending = false;
  InputField->SetText(G::Uc().User->Name.value_or(""));
  _isChangeUserNameTutorialCompleted = HasFlag(G::Uc().User->Tutorial, UserTutorial::ChangeUserName);
}

void ChangeUserNameDialog::OnHide() {
  if (!_isChangeUserNameTutorialCompleted) BasicTaskProcessor::ProcessChangeUserName(G::Uc().User->Name);
}

void ChangeUserNameDialog::OnOkButtonClick() {
  // One name at a time, however often OK is pressed while the server thinks.
  if (_isSending) return;
  const std::string candidate = NameChecker::Clean(InputField->Text());
  // An unchanged name closes without a request. A missing stored name equals no candidate, not
  // even an empty one.
  if (candidate == G::Uc().User->Name) return Hide();
  const GameRule& rule = GameRule::Data();
  if (NameChecker::Check(candidate, rule.UserNameMinLength, rule.UserNameMaxLength) == NameChecker::Result::Ok &&
      WordChecker::IsValid(candidate)) {
    StartTask(ProcessChangeUserName(candidate));
    return;
  }
  G::UiManager().ShowMessageBox(MessageCaption::Notice, Nls::Str(ResultCode::UserNameInvalid), QuestionType::Ok);
}

// Takes the name by value, since the caller's local string is gone when the answer comes.
Task ChangeUserNameDialog::ProcessChangeUserName(std::string name) {
  _isSending = true;
  const bool isChanged = (co_await BasicTaskProcessor::ProcessChangeUserName(name)).has_value();
  _isSending = false;
  if (!isChanged) co_return;
  // Must be set before Hide, or OnHide would send a second request.
  _isChangeUserNameTutorialCompleted = true;
  Hide(name);
}

}  // namespace velmor
