/*
 * Carries a drag or a value set by code through `SetValue`, which clamps it, redraws through
 * `Show` and signals last, so listeners find the image already up to date.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/canvas.h"

namespace velmor {

void Slider::SetValue(float value) {
  if (std::isnan(value)) value = MinValue;
  const float before = std::exchange(_value, Clamp(WholeNumbers ? std::round(value) : value, MinValue, MaxValue));
  Show();
  if (_value != before) OnValueChanged(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  // The handle's anchors are fractions of its parent, so the pointer is measured against that same
  // parent.
  const Node& track = Handle ? *Handle->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  SetValue(
      Lerp(MinValue, MaxValue, InverseLerp(rect.X, rect.XMax(), track.WorldToLocal(ScreenToCanvas(event.Position)).x)));
}

void Slider::Show() {
  const float fraction = InverseLerp(MinValue, MaxValue, _value);
  Fill->FillAmount = fraction;
  if (Handle) Handle->SetAnchors({fraction, Handle->AnchorMin().y}, {fraction, Handle->AnchorMax().y});
}

}  // namespace velmor
