/*
 * Copies the comment, reason and alternative from the argument into their labels whenever the
 * dialog is shown.
 */
#include "platform/permissions/android_permission_grant_dialog.h"

namespace velmor {

void AndroidPermissionGrantDialog::OnShow(const std::any& param) {
  const auto& argument = ArgumentOf<Argument>(param);
  Comment->Text = argument.Comment;
  Reason->Text = argument.Reason;
  Alternative->Text = argument.Alternative;
}

}  // namespace velmor
