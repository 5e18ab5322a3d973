// The controller of the main menu. It gives the pages to the navigator and opens the one that the player left for a
// battle, and it answers what may arrive on any page: a prepared battle, an invitation, a patch, the back key.
#pragma once

#include "app/scenes/scene_object.h"

namespace velmor {

class MenuGuide;
class SummonerModelManager;
class TopBar;
struct PrepareGameReceivedEvent;

// Raised once the battle that the server has prepared is `G::GameContext()`, as the menu leaves for it.
struct BattlePreparedEvent {
  bool IsBotPvp = false;
};

class MainScene : public SceneObject {
 public:
  VELMOR_COMPONENT(MainScene, SceneObject, Pages, Guide, TopBar, SummonerModelManager)

  Ref<Node> Pages;
  Ref<MenuGuide> Guide;
  Ref<velmor::TopBar> TopBar;
  Ref<velmor::SummonerModelManager> SummonerModelManager;

  void OnEscapeButtonClick() override;

  // Opens the important notice, unless it has been seen, for a player between the menu's lessons or done with the
  // tutorial battles.
  static void ShowImportantNotice();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void InitNavigatorPages();
  void OnPrePareGameReceived(const PrepareGameReceivedEvent& event);
};

namespace G {
// Both throw outside the main menu.
velmor::TopBar& TopBar();
velmor::SummonerModelManager& SummonerModelManager();
}  // namespace G

}  // namespace velmor
