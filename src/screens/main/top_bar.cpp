/*
 * Page changes move the back button and badge refreshes switch the option button's mark, both
 * through callbacks attached in OnCreate. A page may lend the back button its own action, which a
 * click prefers to the navigator while that page is active.
 */
#include "screens/main/top_bar.h"

#include "engine/animation/tweens.h"
#include "model/player_state.h"
#include "screens/main/training.h"
#include "ui/badges/badge_context.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {

constexpr float kHiddenBackButtonY = 80;
constexpr float kSlideSeconds = 0.3f;

void TopBar::TakeBackButton(const Component* page, std::function<void()> action) {
  _backButtonOwner = page;
  _onGoBackButtonClicked = std::move(action);
}

void TopBar::OnCreate() {
  PageNavigator->PageChanged.Add(this, [this](const std::string& pageName, PageItem&) { OnPageChange(pageName); });
  G::BadgeContext().OnRefreshBadgeOnOptionButton.Add(this, &TopBar::RefreshBadgeOnOptionButton);
}

void TopBar::OnStart() {
  OptionButton_Badge->SetRedSmallEmptyBadge();
  RefreshBadgeOnOptionButton();
}

void TopBar::OnPageChange(const std::string& pageName) {
  // Stops a slide still under way, so that two tweens do not pull the button towards different
  // heights.
  _slide.Kill();
  _slide = Tweens::AnchoredMoveY(*GoBackButton, pageName == "Home" ? kHiddenBackButtonY : 0, kSlideSeconds);
}

void TopBar::RefreshBadgeOnOptionButton() {
  OptionButton_Badge->SetActive(HasFinishedTraining() && G::BadgeContext().IsShowMenuBadge());
}

void TopBar::OnGoBackButtonClick() {
  // The owner is not cleared when its page closes; this test is what makes a left-over action
  // harmless.
  if (_backButtonOwner && _backButtonOwner->IsActiveAndEnabled()) {
    // A copy, because the page that the action leads to may take the button.
    const auto action = _onGoBackButtonClicked;
    action();
  } else {
    PageNavigator->GoBack();
  }
}

void TopBar::OnOptionButtonClicked() { G::UiManager().ShowModal("OptionMenuDialog", {}, "SFX_PopupAppear"); }

}  // namespace velmor
