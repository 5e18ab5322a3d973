#pragma once

#include "ui/navigation/page_item.h"

namespace velmor {

// A page of buttons that open the numbered chapters of the player's guide in the browser.
class MainScene_Guide : public PageItem {
 public:
  VELMOR_COMPONENT(MainScene_Guide, PageItem, OnPlayGuideButtonClick)

  std::string Title() const override { return "Guide"; }

 private:
  void OnPlayGuideButtonClick(int index);
};

}  // namespace velmor
