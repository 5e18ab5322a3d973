/*
 * Gives each button its own index and repaints the whole row on a change, before the signal goes
 * out, so listeners find the index and the looks up to date.
 */
#include "ui/widgets/buttons/custom_toggle_group.h"

#include "ui/widgets/buttons/selection_look.h"

namespace velmor {

void CustomToggleGroup::Init(std::vector<Ref<CustomButton>> buttons) {
  Buttons = std::move(buttons);
  for (int i = 0; i < std::ssize(Buttons); ++i) {
    // `force` is spelled out because a member pointer carries no default arguments.
    Buttons[i]->BindOnClick(this, &CustomToggleGroup::SelectButton, i, false);
  }
  SelectedIndex = 0;
  StyleButtons();
}

void CustomToggleGroup::SelectButton(int index, bool force) {
  // Tapping the chosen button again raises nothing.
  if (index == SelectedIndex && !force) return;
  SelectedIndex = index;
  StyleButtons();
  OnValueChanged(index);
}

void CustomToggleGroup::StyleButtons() const {
  const SelectionLook selected{ButtonSelectedSprite, ButtonSelectedSpriteColor, ButtonSelectedTextColor, true};
  const SelectionLook normal{ButtonNormalSprite, ButtonNormalSpriteColor, ButtonNormalTextColor, false};
  for (int i = 0; i < std::ssize(Buttons); ++i) {
    (i == SelectedIndex ? selected : normal).ApplyTo(Buttons[i]->GetNode(), "Frame");
  }
}

}  // namespace velmor
