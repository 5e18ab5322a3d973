// What the deck page and the collection have in common: tabs whose buttons count new and upgradable cards, and a back
// button that may go on to ask for a rating.
#pragma once

#include "ui/navigation/page_item.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {

class CardPage : public PageItem {
 public:
  VELMOR_COMPONENT(CardPage, PageItem, TabController, OnBackgroundClick)

  Ref<velmor::TabController> TabController;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void RefreshBadge() = 0;

 private:
  void OnCreate() override;
  void OnBackgroundClick();
  void OnGoBackButtonClicked();
};

}  // namespace velmor
