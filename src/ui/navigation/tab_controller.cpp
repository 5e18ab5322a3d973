/*
 * Tabs are numbered by their button, and each switch goes through `Switch`: load once, hide the
 * old page, show the new one, slide it in, restyle the buttons and raise `TabChanged`. `SelectTab`
 * adds `OnPageShowDone` when something changed, whereas an owner with its own entrance calls
 * `NotifyShow` and later `NotifyShowDone`. The buttons' original places are recorded at creation,
 * and the later reordering works from them.
 */
#include "ui/navigation/tab_controller.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/layout/layout_group.h"

namespace velmor {

constexpr float kSlideSeconds = 0.2f;

void TabController::OnCreate() {
  RefreshTabPages();
  if (TabButtons.empty()) return;
  const Node& first = TabButtons.front()->GetNode();
  // The places are read just below, so the layout group must have set them by now.
  RebuildLayout(*first.Parent());
  // The marker keeps its distance from the first button: with that button at x = 100 and the
  // marker at 110, a button at 300 puts the marker at 310.
  if (TabButtonMarker) _markerPositionOffset = TabButtonMarker->LocalPosition() - first.LocalPosition();
  for (int i = 0; i < std::ssize(TabButtons); ++i) {
    _buttonPlaces.push_back(TabButtons[i]->GetNode().LocalPosition());
    TabButtons[i]->BindOnClick(this, [this, i] { SelectTab(i); });
  }
  SelectTab(0);
}

void TabController::SelectTab(int tabIndex, std::any parameter) {
  if (Switch(tabIndex, std::move(parameter))) NotifyShowDone();
}

void TabController::SetTabParameter(std::any parameter) {
  _currentTabParameter = std::move(parameter);
  if (TabPage* page = CurrentPage()) page->OnParameterChanged(_currentTabParameter);
}

void TabController::RefreshCurrentPage(std::any parameter) {
  TabPage* page = CurrentPage();
  if (!page) return;
  if (parameter.has_value()) _currentTabParameter = std::move(parameter);
  // The page stays active throughout, and neither `OnPageLoad` nor `OnPageShowDone` is called.
  page->OnPageHide(false);
  page->OnPageShow(_currentTabParameter);
}

void TabController::RefreshTabPages() {
  // Sized by the buttons, not the pages, since a tab without a page is counted too.
  _isPageLoaded.assign(TabButtons.size(), false);
  for (const Ref<TabPage>& page : TabPages) {
    page->Controller = this;
    page->SetActive(false);
  }
}

void TabController::SetButtonOrder(const std::vector<int>& places) {
  for (size_t i = 0; i < TabButtons.size(); ++i) {
    Node& button = TabButtons[i]->GetNode();
    // With {1, -1, 0} the first button takes the second place, the second is hidden and the third
    // takes the first place. A list shorter than the row of buttons throws.
    button.SetActive(places.at(i) != kNoTab);
    if (button.ActiveSelf()) button.SetLocalPosition(_buttonPlaces.at(places[i]));
  }
}

void TabController::RefreshTabButtonPositions() {
  int visibleCount = 0;
  for (const Ref<TabButton>& button : TabButtons) {
    // Only visible buttons use up a place: if the second of three is hidden, the third moves into
    // the second place.
    if (button->GetNode().ActiveSelf()) button->GetNode().SetLocalPosition(_buttonPlaces.at(visibleCount++));
  }
  if (!TabButtonMarker) return;
  const bool showsMarker = _currentTabIndex >= 1 && _currentTabIndex < visibleCount;
  TabButtonMarker->SetActive(showsMarker);
  if (showsMarker) MoveMarkerTo(_buttonPlaces[_currentTabIndex]);
}

void TabController::RefreshAllTabButtonStyle() {
  for (int i = 0; i < std::ssize(TabButtons); ++i) StyleButton(i, i == _currentTabIndex);
}

void TabController::NotifyShow() {
  if (_currentTabIndex == kNoTab && !TabButtons.empty()) {
    // `Switch` rather than `SelectTab`, as the owner reports the end of the showing through
    // `NotifyShowDone`.
    Switch(0, {});
  } else if (TabPage* page = CurrentPage()) {
    page->OnPageShow(_currentTabParameter);
  }
}

void TabController::NotifyShowDone() {
  if (TabPage* page = CurrentPage()) page->OnPageShowDone();
}

void TabController::NotifyHide(bool onDestroy) {
  if (TabPage* page = CurrentPage()) page->OnPageHide(onDestroy);
}

TabPage* TabController::PageAt(int index) const {
  return index >= 0 && index < std::ssize(TabPages) ? TabPages[index].Get() : nullptr;
}

// Tells whether anything changed.
bool TabController::Switch(int tabIndex, std::any parameter) {
  TabPage* page = PageAt(tabIndex);
  if (!_isDirty && !parameter.has_value() && tabIndex == _currentTabIndex) {
    // After the controller has been enabled again, choosing the current tab replays its slide
    // without showing the page afresh.
    if (_forceShowTransition && page) PlayTransition(page->GetNode());
    return false;
  }
  // An index outside the row of buttons throws here, before the current page has been hidden.
  if (!_isPageLoaded.at(tabIndex)) {
    _isPageLoaded[tabIndex] = true;
    if (page) page->OnPageLoad();
  }
  // Hiding comes first because a dirty tab may be switched to itself, and would otherwise end up
  // inactive. `_currentTabIndex` still names the old tab until the new page has been shown.
  if (TabPage* previous = CurrentPage()) {
    previous->OnPageHide(false);
    previous->SetActive(false);
  }
  // Without a new parameter the page receives the last one, even if that was given to another tab.
  if (parameter.has_value()) _currentTabParameter = std::move(parameter);
  if (page) {
    page->SetActive(true);
    page->OnPageShow(_currentTabParameter);
    PlayTransition(page->GetNode());
  }
  _currentTabIndex = tabIndex;
  _isDirty = false;
  RefreshAllTabButtonStyle();
  TabChanged(tabIndex);
  return true;
}

void TabController::StyleButton(int index, bool selected) {
  TabButtons[index]->SetTabButtonStyle(selected);
  if (!selected || !TabButtonMarker) return;
  MoveMarkerTo(TabButtons[index]->GetNode().LocalPosition());
  TabButtonMarker->SetActive(true);
}

// By local positions, since the world's say nothing while a dialog's entrance has scaled everything to a point.
void TabController::MoveMarkerTo(Vec3 buttonPlace) {
  TabButtonMarker->SetLocalPosition(buttonPlace + _markerPositionOffset);
}

void TabController::PlayTransition(Node& page) {
  // Completing the last slide first puts its page back in place, so that `home` below is a resting
  // position and repeated switches do not shift the page.
  _transitionTweener.Complete();
  _forceShowTransition = false;
  if (TransitionType == TabTransitionType::None) return;
  const Vec3 home = page.LocalPosition();
  const bool isHorizontal = TransitionType == TabTransitionType::HorizontalSlide;
  // The page starts one full width or height away: at home x = 0 and 720 wide, it slides from 720
  // back to 0.
  page.SetLocalPosition(home + (isHorizontal ? Vec3(page.Size().x, 0, 0) : Vec3(0, -page.Size().y, 0)));
  _transitionTweener = Tweens::LocalMove(page, home, kSlideSeconds);
}

}  // namespace velmor
