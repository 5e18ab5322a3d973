// The first page of the main menu: the battle button, the chests, and the way to every other page. It also decides when
// a lesson of the menu's tutorial begins, and points a new player at the battle button in between.
#pragma once

#include "data/enums/user_tutorial.h"
#include "ui/navigation/page_item.h"

namespace velmor {

class BattleProfilePanel;
class BattleStarter;
class HomeMenu;
class MenuGuide;
class NotificationBanner;
class QuestBanner;
class TrainingPanel;

struct MainSceneHomeAccessor {
  Ref<HomeMenu> Menu;
  Ref<TrainingPanel> Training;
  Ref<BattleProfilePanel> Battle;
  Ref<velmor::QuestBanner> QuestBanner;
  Ref<NotificationBanner> Notification;
  Ref<Node> ChestSlots;
  VELMOR_ACCESSOR(MainSceneHomeAccessor, Menu, Training, Battle, QuestBanner, Notification, ChestSlots)
};

class MainScene_Home : public PageItem {
 public:
  VELMOR_COMPONENT(MainScene_Home, PageItem, Accessor, BattleStarter)

  MainSceneHomeAccessor Accessor;
  Ref<velmor::BattleStarter> BattleStarter;

  std::string Title() const override { return "Home"; }
  std::string Bgm() const override { return "BGM_Home"; }

 private:
  void OnPageLoad() override;
  void OnPageShow(const std::any& parameter) override;
  void OnPageHide(bool onDestroy) override;
  void OnEnable() override;
  void OnDisable() override;

  void BuildChestSlots();
  Node* FindTutorialChestSlot() const;
  void RefreshPanels();

  void GuidePlayer();
  void TryStartPreGameTutorial();
  void TryShowFingerTapGestureGuideOnBattleStartButton();
};

// Shows a new player where to go next, beside the battle button's caption. False when no page shows the button.
bool PointAtTheBattleButton(MenuGuide& guide);

}  // namespace velmor
