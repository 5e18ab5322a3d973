// The two halves of a tab: the page that a `TabController` shows, and the button that selects it.
#pragma once

#include <any>

#include "engine/canvas/drawing/sprite.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

class TabController;

class TabPage : public Component {
 public:
  Ref<TabController> Controller;

  // Once, and before the page is activated.
  virtual void OnPageLoad() {}
  virtual void OnPageShow(const std::any& /*parameter*/) {}
  // When the controller has finished switching to this page.
  virtual void OnPageShowDone() {}
  virtual void OnPageHide(bool /*onDestroy*/) {}
  virtual void OnParameterChanged(const std::any& /*parameter*/) {}
  // The tabs' owner passes these two on to the current page.
  virtual void OnBackgroundClick() {}
  virtual void OnGoBackButtonClicked() {}
};

class TabButton : public CustomButton {
 public:
  VELMOR_COMPONENT(TabButton, CustomButton, TabButtonSelectedSprite, TabButtonNormalSprite,
                   TabButtonSelectedSpriteColor, TabButtonSelectedTextColor, TabButtonNormalSpriteColor,
                   TabButtonNormalTextColor)

  SpritePtr TabButtonSelectedSprite;
  SpritePtr TabButtonNormalSprite;
  Color TabButtonSelectedSpriteColor;
  Color TabButtonSelectedTextColor;
  Color TabButtonNormalSpriteColor;
  Color TabButtonNormalTextColor{0.5f, 0.5f, 0.5f, 1};

  void SetTabButtonStyle(bool selected) const;
};

}  // namespace velmor
