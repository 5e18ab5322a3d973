/*
 * Turns pointer events into clicks and a short scale tween. A press remembers the scale it finds
 * and shrinks from it, and the release tweens back to it. Disabling the button ends the tween and
 * restores that scale at once.
 */
#include "engine/canvas/controls/button.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas_system.h"

namespace velmor {
namespace {

constexpr float kPressSeconds = 0.1f;

}  // namespace

void Button::PlaySound() const {
  if (!Sound.empty()) G::Canvases().ClickSound(Sound);
}

void Button::Affect(Inherited& inherited) const { inherited.Grayscale |= !Interactable && DisabledLook; }

void Button::Click() {
  PlaySound();
  OnClick();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (Interactable) Click();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!Interactable || !InteractableAnimation) return;
  // Puts the full scale back before it is read below. A press during the way back, at 0.97 say,
  // would otherwise take 0.97 as its base.
  StopScaling();
  _isHeld = true;
  _baseScale = GetNode().LocalScale();
  ScaleTo(_baseScale * PressedScale);
  OnClickDown();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Goes back even if the button stopped being interactable while held.
  if (std::exchange(_isHeld, false)) ScaleTo(_baseScale);
  if (Interactable && InteractableAnimation) OnClickUp();
}

void Button::OnDisable() { StopScaling(); }

void Button::ScaleTo(Vec3 scale) {
  _scaling.Kill();
  _scaling = Tweens::Scale(GetNode(), scale, kPressSeconds);
}

void Button::StopScaling() {
  if (std::exchange(_isHeld, false) || _scaling.IsPlaying()) GetNode().SetLocalScale(_baseScale);
  _scaling.Kill();
}

}  // namespace velmor
