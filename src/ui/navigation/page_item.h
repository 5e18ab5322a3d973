// The base of the main menu's full-screen pages. A page is loaded when it is first opened, and is active only while it
// is the navigator's current one. An override of `OnPageShow` or `OnPageHide` calls this class's, which time the visit.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/records/enum_table.h"
#include "engine/scene/component.h"

namespace velmor {

class PageNavigator;

// `Anchor` flies the page's `TransitionTfs` in from the edges that they are anchored to.
VELMOR_ENUM(PageTransitionType, int, None, Anchor, HorizontalSlide);

class PageItem : public Component {
 public:
  VELMOR_COMPONENT(PageItem, Component, TransitionType, TransitionTfs)

  PageTransitionType TransitionType = PageTransitionType::None;
  std::vector<Ref<Node>> TransitionTfs;
  Ref<PageNavigator> Controller;

  // Whether this is the current page.
  bool Active() const;

  virtual std::string Title() const { return {}; }
  // An audio id. A page without one leaves the music as it is.
  virtual std::string Bgm() const { return {}; }

  // Once, and before the page is activated.
  virtual void OnPageLoad() {}
  virtual void OnPageShow(const std::any& parameter);
  virtual void OnPageHide(bool onDestroy);
  // Asked before going back from this page; false stays on it.
  virtual bool OnBackRequested() { return true; }

 private:
  float _shownAt = 0;
};

}  // namespace velmor
