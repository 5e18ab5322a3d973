// A dialog that plays an animation with one big moment. A touch closes it, but only once the animation is over.
#pragma once

#include "engine/animation/animation.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CelebrationDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(CelebrationDialog, UiDialog, Animation, OnEffectActivated, OnAnimationCompleted, OnBackgroundClick)

  Ref<velmor::Animation> Animation;

 protected:
  void OnShow(const std::any& /*param*/) override {
    _animationCompleted = false;
    Animation->Play();
  }

 private:
  virtual void OnEffectActivated() = 0;
  void OnAnimationCompleted() { _animationCompleted = true; }
  void OnBackgroundClick() {
    if (_animationCompleted) Hide();
  }

  bool _animationCompleted = false;
};

}  // namespace velmor
