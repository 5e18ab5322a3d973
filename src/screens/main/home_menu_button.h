#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

// A menu button whose frame lights up, and whose icon and text change colour, while it is held. It grows a little
// as it is pressed, where other buttons shrink.
class HomeMenuButton : public CustomButton {
 public:
  VELMOR_COMPONENT(HomeMenuButton, CustomButton, Frame, Icon, Text, NormalColor, PointerDownColor)

  Ref<Image> Frame, Icon;
  Ref<Label> Text;
  Color NormalColor, PointerDownColor;

 private:
  void OnCreate() override;
  void ShowHeld(bool isHeld);
};

}  // namespace velmor
