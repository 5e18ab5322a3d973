/*
 * Registers the components of the main menu in groups: the main scene's own parts, the home page,
 * the chest slots and the campaign page.
 */
#include "screens/main/main_components.h"

#include "engine/canvas/controls/slider.h"
#include "engine/scene/component_registry.h"
#include "screens/campaign/campaign_slots.h"
#include "screens/campaign/main_scene_campaign.h"
#include "screens/home/battle_starter.h"
#include "screens/home/chest_slots.h"
#include "screens/home/home_menu.h"
#include "screens/home/home_panels.h"
#include "screens/home/main_scene_home.h"
#include "screens/main/home_menu_button.h"
#include "screens/main/main_scene.h"
#include "screens/main/main_scene_guide.h"
#include "screens/main/summoner_model_manager.h"
#include "screens/main/top_bar.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/guide/menu_guide.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {

// The classes are passed as template arguments, so their headers are included above although
// nothing here creates an object. A new component of these pages needs both its include and a
// place in one of the lists.
void RegisterMainSceneComponents(ComponentRegistry& registry) {
  registry.Add<MainScene, TopBar, SummonerModelManager, MainScene_Background, HomeMenuButton, MainScene_Guide>();
  registry.Add<MainScene_Home, HomeMenu, BattleStarter, TrainingPanel, BattleProfilePanel, QuestBanner,
               NotificationBanner>();
  registry.Add<NormalChestSlot, FreeChestSlot, HonorChestSlot>();
  registry.Add<MainScene_Campaign, MainScene_Campaign_CampaignGroup, MainScene_Campaign_List, CampaignGroupSlot,
               CampaignSlot>();
}

}  // namespace velmor
