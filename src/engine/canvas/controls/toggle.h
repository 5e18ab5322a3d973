// A button that is on or off. Toggles below a `ToggleGroup` are its choices: switching one on switches the others off,
// and a click cannot switch off the one that is on.
#pragma once

#include "engine/canvas/controls/button.h"

namespace velmor {

class Toggle : public Button {
 public:
  VELMOR_COMPONENT(Toggle, Button, Checkmark, _isOn, OnValueChanged)

  // Shown while the toggle is on.
  OptionalRef<Node> Checkmark;
  // Also for a change made by code.
  Signal<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn);
  bool HasAction() const override { return true; }

 private:
  void OnCreate() override;
  void Click() override;

  bool _isOn = false;
};

class ToggleGroup : public Component {
 public:
  VELMOR_COMPONENT(ToggleGroup, Component)

  // Among the toggles on this node and its active descendants; -1 when none is on.
  int FirstActiveToggleIndex() const;
};

}  // namespace velmor
