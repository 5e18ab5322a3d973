// Switches between tab pages with a row of buttons: the first button shows the first page, and so on. A button may have
// no page. The first tab is selected as soon as the controller is created.
#pragma once

#include <any>
#include <vector>

#include "core/records/enum_table.h"
#include "ui/navigation/tab_page.h"

namespace velmor {

VELMOR_ENUM(TabTransitionType, int, None, HorizontalSlide, VerticalSlide);

class TabController : public Component {
 public:
  static constexpr int kNoTab = -1;

  VELMOR_COMPONENT(TabController, Component, TransitionType, TabButtons, TabPages, TabButtonMarker, TabChanged)

  TabTransitionType TransitionType = TabTransitionType::None;
  std::vector<Ref<TabButton>> TabButtons;
  std::vector<Ref<TabPage>> TabPages;
  // Follows the selected button.
  OptionalRef<Node> TabButtonMarker;
  Signal<int> TabChanged;

  int CurrentTabIndex() const { return _currentTabIndex; }
  const std::any& CurrentTabParameter() const { return _currentTabParameter; }
  TabPage* CurrentPage() const { return PageAt(_currentTabIndex); }

  // The current tab is shown afresh only with a parameter or after `SetDirty`. No parameter keeps the last one.
  void SelectTab(int tabIndex, std::any parameter = {});
  // Null, and nothing happens, when no page has a `T`.
  template <class T>
  T* SelectTab(std::any parameter = {}) {
    const int index = GetTabIndex<T>();
    if (index == kNoTab) return nullptr;
    SelectTab(index, std::move(parameter));
    return TabPages[index]->template GetComponent<T>();
  }
  template <class T>
  int GetTabIndex() const {
    for (int i = 0; i < std::ssize(TabButtons); ++i) {
      if (PageAt(i) && PageAt(i)->GetComponent<T>()) return i;
    }
    return kNoTab;
  }
  void SetDirty() { _isDirty = true; }

  void SetTabParameter(std::any parameter);
  // Hides and shows the current page.
  void RefreshCurrentPage(std::any parameter = {});
  // After `TabPages` has changed: no page counts as loaded, and all are deactivated.
  void RefreshTabPages();

  // For each button, the number of the place it takes, or `kNoTab` to hide it. The places are the template's.
  void SetButtonOrder(const std::vector<int>& places);
  // Closes the gaps that hidden buttons leave.
  void RefreshTabButtonPositions();
  void RefreshAllTabButtonStyle();

  // For an owner that is itself shown and hidden, to pass that on to the current page.
  void NotifyShow();
  void NotifyShowDone();
  void NotifyHide(bool onDestroy);

 private:
  void OnCreate() override;
  void OnEnable() override { _forceShowTransition = true; }

  TabPage* PageAt(int index) const;
  bool Switch(int tabIndex, std::any parameter);
  void StyleButton(int index, bool selected);
  void MoveMarkerTo(Vec3 buttonPlace);
  void PlayTransition(Node& page);

  std::vector<bool> _isPageLoaded;
  std::vector<Vec3> _buttonPlaces;
  Vec3 _markerPositionOffset{0};
  int _currentTabIndex = kNoTab;
  std::any _currentTabParameter;
  bool _isDirty = false;
  bool _forceShowTransition = false;
  Tween _transitionTweener;
};

}  // namespace velmor
