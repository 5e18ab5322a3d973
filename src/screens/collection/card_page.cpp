/*
 * Connects the page to the top bar's back button and to the badge signal while it is enabled, and
 * passes background taps and going back to the current tab. Derived pages supply the badge
 * numbers.
 */
#include "screens/collection/card_page.h"

#include "screens/main/main_scene.h"
#include "screens/main/top_bar.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {

void CardPage::OnCreate() {
  for (const Ref<TabButton>& button : TabController->TabButtons) button->InitCornerBadge();
}

void CardPage::OnEnable() {
  G::TopBar().TakeBackButton(this, [this] { OnGoBackButtonClicked(); });
  G::BadgeContext().OnRefreshBadgeOnCardCountUis.Add(this, &CardPage::RefreshBadge);
}

void CardPage::OnDisable() { G::BadgeContext().OnRefreshBadgeOnCardCountUis.Remove(this); }

void CardPage::OnBackgroundClick() {
  if (TabPage* tab = TabController->CurrentPage()) tab->OnBackgroundClick();
}

void CardPage::OnGoBackButtonClicked() {
  // The tab hears of it before the page is left. There may be no current tab, and going back works
  // without one.
  if (TabPage* tab = TabController->CurrentPage()) tab->OnGoBackButtonClicked();
  Controller->GoBack();
  UiDialogHelper::TryShowRatingDialog();
}

}  // namespace velmor
