// Something to press. It catches the pointer on its whole rectangle, shrinks a little while held, and turns grey when
// it is not interactable. Its look comes from the graphics on its node and below, so it can also be invisible.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/canvas/events/pointer_handler.h"

namespace velmor {

class Button : public CanvasComponent, public PointerHandler {
 public:
  VELMOR_COMPONENT(Button, Component, Interactable, InteractableAnimation, DisabledLook, Sound, OnClick, OnClickDown,
                   OnClickUp)

  // While false, the button still swallows the pointer.
  bool Interactable = true;
  bool InteractableAnimation = true;
  // Of its own scale, while held.
  float PressedScale = 0.95f;
  // False leaves the look of a button that is not interactable to its owner.
  bool DisabledLook = true;
  // An audio id, or empty.
  std::string Sound;

  Signal<> OnClick;
  // Only a press that animates raises these two.
  Signal<> OnClickDown;
  Signal<> OnClickUp;

  void PlaySound() const;
  // Whether a click would set anything going: someone listens, or the button acts by itself. Without that, an
  // interactable button only takes the touch.
  virtual bool HasAction() const {
    return OnClick.HasListeners() || OnClickDown.HasListeners() || OnClickUp.HasListeners();
  }

  void Affect(Inherited& inherited) const override;
  bool CatchesPointer() const override { return true; }

 protected:
  // A click on an interactable button: plays the sound and raises `OnClick`.
  virtual void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  void OnPointerClick(const PointerEvent& event) override;
  void ScaleTo(Vec3 scale);
  void StopScaling();

  Tween _scaling;
  Vec3 _baseScale{1};
  bool _isHeld = false;
};

}  // namespace velmor
