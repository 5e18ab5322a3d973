/*
 * Ends a showing and lets others wait for that end.
 */
#include "ui/dialogs/ui_dialog_handle.h"

#include "core/guard.h"

namespace velmor {
namespace {

Task Await(UiDialogHandle handle) { co_await handle; }

}  // namespace

Task UiDialogHandle::WaitForHide() const { return Await(*this); }

void UiDialogHandle::Finish(std::any returnValue) const {
  _showing->Visible = false;
  _showing->ReturnValue = std::move(returnValue);
  _showing->Shown = nullptr;
  _showing->BeforeHidden = nullptr;
  // The action is taken out before it runs, so a second `Finish` finds none and cannot run it
  // again.
  if (const auto hidden = std::exchange(_showing->Hidden, nullptr)) {
    RunGuarded("A dialog's Hidden action", [&] { hidden(*this); });
  }
}

}  // namespace velmor
