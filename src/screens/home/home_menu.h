// The five buttons that lead from the home page to the others, with their locks and badges. A locked button is dim, and
// says what would unlock it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace velmor {

class BadgeUiAccessor;

class HomeMenu : public Component {
 public:
  VELMOR_COMPONENT(HomeMenu, Component, DeckButton_Badge, CollectionButton_Badge, SocialButton_Badge, ShopButton_Badge,
                   CampaignButton_Badge, OnMenuButtonClicked)

  Ref<BadgeUiAccessor> DeckButton_Badge, CollectionButton_Badge, SocialButton_Badge, ShopButton_Badge,
      CampaignButton_Badge;

  void UpdateMenu();
  void RefreshBadge();

 private:
  void OnCreate() override;
  void OnMenuButtonClicked(const std::string& pageName);
  void RefreshBadgeOnCardMenus();
  void RefreshBadgeOnSocialMenu();
  void RefreshBadgeOnShopMenu();
  void RefreshBadgeOnCampaignMenu();
};

}  // namespace velmor
