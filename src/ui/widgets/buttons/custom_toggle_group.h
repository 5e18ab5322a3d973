// Makes a row of buttons a choice of one. The buttons come from the template, or from `Init` when they are made later.
#pragma once

#include <vector>

#include "engine/canvas/drawing/sprite.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

class CustomToggleGroup : public Component {
 public:
  VELMOR_COMPONENT(CustomToggleGroup, Component, Buttons, ButtonSelectedSprite, ButtonNormalSprite,
                   ButtonSelectedSpriteColor, ButtonSelectedTextColor, ButtonNormalSpriteColor, ButtonNormalTextColor,
                   OnValueChanged)

  std::vector<Ref<CustomButton>> Buttons;
  SpritePtr ButtonSelectedSprite;
  SpritePtr ButtonNormalSprite;
  Color ButtonSelectedSpriteColor;
  Color ButtonSelectedTextColor;
  Color ButtonNormalSpriteColor{0.5f, 0.5f, 0.5f, 1};
  Color ButtonNormalTextColor{0.5f, 0.5f, 0.5f, 1};
  Signal<int> OnValueChanged;
  // Writing it neither restyles the buttons nor raises the signal.
  int SelectedIndex = 0;

  // Selects the first without raising the signal.
  void Init(std::vector<Ref<CustomButton>> buttons);
  void SelectButton(int index, bool force = false);
  void Refresh(int index) { SelectButton(index, true); }

 private:
  void OnCreate() override { Init(Buttons); }
  void StyleButtons() const;
};

}  // namespace velmor
