// A value between two limits, shown as a partly filled image. An interactable slider follows the pointer; one that is
// not is a progress bar, and leaves the pointer to whatever it lies on.
#pragma once

#include "engine/canvas/events/pointer_handler.h"
#include "engine/canvas/graphics/image.h"

namespace velmor {

class Slider : public CanvasComponent, public PointerHandler, public DragHandler {
 public:
  VELMOR_COMPONENT(Slider, Component, Fill, Handle, MinValue, MaxValue, WholeNumbers, _value, Interactable,
                   OnValueChanged)

  Ref<Image> Fill;
  // Slides along its parent's width.
  OptionalRef<Node> Handle;
  // A change of the limits shows with the next `SetValue`.
  float MinValue = 0;
  float MaxValue = 1;
  bool WholeNumbers = false;
  // Also for a change made by code.
  Signal<float> OnValueChanged;

  float Value() const { return _value; }
  // Keeps it within the limits.
  void SetValue(float value);

  // A slider that is not enabled is not interactable: as a handler, it would keep clicks from a button around it.
  bool Interactable() const { return Enabled(); }
  // The template attribute `interactable` is set through this.
  void SetInteractable(bool interactable) { SetEnabled(interactable); }

  bool CatchesPointer() const override { return true; }

 private:
  void OnCreate() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Show();

  float _value = 0;
};

}  // namespace velmor
