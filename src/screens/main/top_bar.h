// The back and option buttons above every page. The back button slides out of sight on the home page.
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class BadgeUiAccessor;
class PageNavigator;

class TopBar : public Component {
 public:
  VELMOR_COMPONENT(TopBar, Component, PageNavigator, GoBackButton, OptionButton_Badge, OnGoBackButtonClick,
                   OnOptionButtonClicked)

  Ref<velmor::PageNavigator> PageNavigator;
  Ref<Node> GoBackButton;
  Ref<BadgeUiAccessor> OptionButton_Badge;

  // Gives the back button a page's own meaning, for as long as that page stays active.
  void TakeBackButton(const Component* page, std::function<void()> action);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPageChange(const std::string& pageName);
  void RefreshBadgeOnOptionButton();
  void OnGoBackButtonClick();
  void OnOptionButtonClicked();

  Ref<const Component> _backButtonOwner;
  std::function<void()> _onGoBackButtonClicked;
  Tween _slide;
};

}  // namespace velmor
