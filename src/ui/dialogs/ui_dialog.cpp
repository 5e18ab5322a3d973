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

  const auto finish = [this, returnValue = std::move(returnValue), forceDestroy] {
    G::UiManager().HideModal(*this, returnValue, forceDestroy);
  };
  const Tween exit = _animator.Leave();
  if (exit.IsDone()) return finish();
  exit.OnComplete(this, finish);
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

void UiDialog::OnShowAnimation() {
  const Tween entrance = _animator.Enter();
  if (entrance.IsDone()) return FinishShowAnimation();
  entrance.OnComplete(this, &UiDialog::FinishShowAnimation);
}

void UiDialog::FinishShowAnimation() {
  _isShowAnimationFinished = true;
  RunOnce(_handle._showing->Shown);
  OnShowAnimationFinished();
}

void UiDialog::EndShowing() {
  _preparation.Stop();
  _animator.Stop();
  _isLeaving = false;
  _isShowAnimationFinished = false;
  RunGuarded(DialogName(), [this] { OnHide(); });
}

}  // namespace velmor
