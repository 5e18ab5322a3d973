#include "ui/dialogs/ui_dialog.h"

#include "core/guard.h"
#include "engine/scene/engine.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

void RunOnce(std::function<void()>& action) {
  if (const auto taken = std::exchange(action, nullptr)) RunGuarded("A dialog's action", taken);
}

}  // namespace

void UiDialog::Hide(std::any returnValue, bool forceDestroy) {
  if (_isLeaving || !_handle.Visible()) return;
  _isLeaving = true;
  G::UiManager().BlockInputUntilHidden(*this);

  _isShowAnimationFinished = false;
  _handle._showing->Shown = nullptr;
  RunOnce(_handle._showing->BeforeHidden);
  // The action may have closed every dialog, this one too.
  if (!_isLeaving) return;

  _animator.Leave(WeakCallback(
      this, [this, returnValue = std::move(returnValue), forceDestroy] { CompleteHide(returnValue, forceDestroy); }));
}

// However the way out ends, run to its end or cut short, the dialog goes and the curtain it holds is lifted, once.
void UiDialog::CompleteHide(const std::any& returnValue, bool forceDestroy) {
  if (!std::exchange(_isLeaving, false)) return;
  G::UiManager().HideModal(*this, returnValue, forceDestroy);
}

void UiDialog::OnEscapeButtonClick() {
  if (!_isDisallowEscapeButton) Hide();
}

Task UiDialog::ProcessPrepareShow(std::any) { co_return; }

void UiDialog::OnCreate() {
  _animator = DialogAnimator(Transition, Contents.Get(), Background.Get());
  InitDialog();
}

// The dialog's own tasks need an active node, so the application hosts this one.
void UiDialog::OnPrepareShow(UiDialogHandle handle, std::any param) {
  _handle = std::move(handle);
  _isPrepareCompleted = false;
  _preparation = ProcessPrepareShow(std::move(param));
  G::AppTasks().Start(_preparation);
}

void UiDialog::OnShowAnimation() { _animator.Enter(WeakCallback(this, &UiDialog::OnEntranceEnded)); }

// A way in cut short with the dialog still there counts as run to its end, so that whoever waits for the dialog to
// settle goes on. One that a hide or a close cut short never does.
void UiDialog::OnEntranceEnded() {
  if (!_isLeaving && _handle.Visible()) FinishShowAnimation();
}

void UiDialog::FinishShowAnimation() {
  _isShowAnimationFinished = true;
  RunOnce(_handle._showing->Shown);
  OnShowAnimationFinished();
}

// The ways in and out that this stops see a showing that is over, and do nothing more.
void UiDialog::EndShowing() {
  _isLeaving = false;
  _isShowAnimationFinished = false;
  _preparation.Stop();
  _animator.Stop();
  RunGuarded(DialogName(), [this] { OnHide(); });
}

}  // namespace velmor
