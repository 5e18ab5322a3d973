/*
 * Keeps a toggle's state, its checkmark and its group in step; the signal goes out last, once the
 * others in the group are off.
 */
#include "engine/canvas/controls/toggle.h"

#include <algorithm>

namespace velmor {

void Toggle::OnCreate() {
  if (Checkmark) Checkmark->SetActive(_isOn);
}

void Toggle::SetIsOn(bool isOn) {
  // The nested calls below pass false, which skips the group branch, so the recursion is one level
  // deep.
  if (std::exchange(_isOn, isOn) == isOn) return;
  if (Checkmark) Checkmark->SetActive(isOn);
  if (const auto* group = GetNode().GetComponentInParent<ToggleGroup>(); group && isOn) {
    for (Toggle* other : group->GetNode().GetComponentsInChildren<Toggle>(Inactive::Include)) {
      if (other != this) other->SetIsOn(false);
    }
  }
  OnValueChanged(isOn);
}

void Toggle::Click() {
  // In a group this passes true even for the toggle that is on.
  SetIsOn(!_isOn || GetNode().GetComponentInParent<ToggleGroup>());
  Button::Click();
}

int ToggleGroup::FirstActiveToggleIndex() const {
  const std::vector<Toggle*> toggles = GetNode().GetComponentsInChildren<Toggle>();
  const auto on = std::ranges::find_if(toggles, &Toggle::IsOn);
  return on == toggles.end() ? -1 : static_cast<int>(on - toggles.begin());
}

}  // namespace velmor
