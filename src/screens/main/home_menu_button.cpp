/*
 * Switches a menu button between its held and its released look as the pointer goes down and up,
 * starting out released.
 */
#include "screens/main/home_menu_button.h"

namespace velmor {

constexpr float kPressedScale = 1.05f;

void HomeMenuButton::OnCreate() {
  PressedScale = kPressedScale;
  OnClickDown.Add(this, [this] { ShowHeld(true); });
  OnClickUp.Add(this, [this] { ShowHeld(false); });
  ShowHeld(false);
}

void HomeMenuButton::ShowHeld(bool isHeld) {
  Frame->Color.A = isHeld ? 1 : 0;
  Icon->Color = Text->Color = isHeld ? PointerDownColor : NormalColor;
}

}  // namespace velmor
