/*
 * Gives a tab button one of two looks, selected or normal, by handing the matching sprite and
 * colours to `SelectionLook`, which applies them to the button's node.
 */
#include "ui/navigation/tab_page.h"

#include "ui/widgets/buttons/selection_look.h"

namespace velmor {

void TabButton::SetTabButtonStyle(bool selected) const {
  const SelectionLook look =
      selected ? SelectionLook{TabButtonSelectedSprite, TabButtonSelectedSpriteColor, TabButtonSelectedTextColor, true}
               : SelectionLook{TabButtonNormalSprite, TabButtonNormalSpriteColor, TabButtonNormalTextColor, false};
  look.ApplyTo(GetNode(), "Image");
}

}  // namespace velmor
