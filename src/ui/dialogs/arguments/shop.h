// What the shop page is opened with. When it is already the current page, the goods bar selects the tab of the
// `TabController` on the page instead.
#pragma once

namespace velmor {

struct ShopPageArgument {
  static constexpr char kPageName[] = "Shop";
  static constexpr int kGemTab = 2;
  static constexpr int kGoldTab = 3;

  int PageIndex = 0;
};

}  // namespace velmor
