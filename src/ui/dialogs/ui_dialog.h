// The base of every modal window: a component on the root of the template that has its class's name. `UiManager` opens
// it, lets it prepare out of sight, and shows it; the dialog closes itself with `Hide`. docs/ui.md has a whole example.
#pragma once

#include <any>
#include <string>

#include "engine/canvas/graphics/image.h"
#include "engine/scene/component.h"
#include "ui/dialogs/dialog_animator.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

// How long a hidden dialog is kept for reuse. `None`: until the next scene change. `Common`: for good. `Independent`:
// not at all, so several copies can be open at once. A scene's name: while that scene is loaded. A change to any other
// scene also closes the dialog, unless it is `Common` or `Independent`.
VELMOR_ENUM(VestedSceneType, int, None, Common, Independent, LoginScene, MainScene, GameScene, TutorialScene,
            ReplayScene);

class UiDialog : public Component {
 public:
  VELMOR_COMPONENT(UiDialog, Component, VestedScene, Transition, Background, Contents, OnDialogCloseButtonClick)

  VestedSceneType VestedScene = VestedSceneType::None;
  DialogTransition Transition = DialogTransition::None;
  // The dimming backdrop, and the body that the transition moves.
  OptionalRef<Image> Background;
  OptionalRef<Node> Contents;

  std::string DialogName() const { return TypeName(); }
  // The present or last showing.
  const UiDialogHandle& Handle() const { return _handle; }
  bool IsShowAnimationFinished() const { return _isShowAnimationFinished; }
  // From `Hide` until the dialog has gone.
  bool IsLeaving() const { return _isLeaving; }

  // Plays the transition and then gives the value to the handle. Ignored while already leaving.
  void Hide(std::any returnValue = {}, bool forceDestroy = false);
  void OnDialogCloseButtonClick() { Hide(); }

  // The back key, when this is the topmost dialog. It closes the dialog unless that was disallowed.
  virtual void OnEscapeButtonClick();
  void DisallowEscapeButton() { _isDisallowEscapeButton = true; }

  void EnableMeasureTimeOnPage() { _isEnableMeasureTimeOnPage = true; }

 protected:
  // Once for the dialog's object, in place of `OnCreate`.
  virtual void InitDialog() {}
  // Loads what the dialog needs while it is inactive and the input is blocked. The dialog appears when the task ends.
  // An error in it closes the dialog, and closing the dialog stops it.
  virtual Task ProcessPrepareShow(std::any param);
  // Lets the dialog appear although its preparation goes on.
  void OnPrepareCompleted() { _isPrepareCompleted = true; }
  // The dialog is active and its transition has begun.
  virtual void OnShow(const std::any& /*param*/) {}
  virtual void OnShowAnimationFinished() {}
  // However it was closed, even before it ever appeared.
  virtual void OnHide() {}

 private:
  friend class UiManager;

  void OnCreate() final;

  void OnPrepareShow(UiDialogHandle handle, std::any param);
  void OnShowAnimation();
  void OnEntranceEnded();
  void FinishShowAnimation();
  void CompleteHide(const std::any& returnValue, bool forceDestroy);
  void EndShowing();

  UiDialogHandle _handle;
  DialogAnimator _animator;
  Task _preparation;
  bool _isPrepareCompleted = false;
  bool _isShowAnimationFinished = false;
  bool _isLeaving = false;
  bool _isDisallowEscapeButton = false;
  bool _isEnableMeasureTimeOnPage = false;
};

// A dialog's or a page's parameter as what it was opened with. Throws when it is anything else.
template <class Argument>
const Argument& ArgumentOf(const std::any& param) {
  return std::any_cast<const Argument&>(param);
}

}  // namespace velmor
