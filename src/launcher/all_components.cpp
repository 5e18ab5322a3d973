/*
 * Passes one registry to the registration function of each part of the game, and adds
 * `TutorialPreGame` by itself. The parts list their own classes, so a new class in one of them
 * needs no change here, while a new part needs both its include and its call. `Game` runs this
 * while it builds its foundation, before it asks for the login scene, since a template can only be
 * built from classes that are already registered.
 */
#include "launcher/all_components.h"

#include "app/app_services.h"
#include "battle_ui/flow/flow_components.h"
#include "battle_ui/hud/hud_components.h"
#include "battle_ui/replay/replay_components.h"
#include "battle_ui/visuals/visual_components.h"
#include "engine/scene/component_registry.h"
#include "platform/platform_services.h"
#include "screens/cards/card_dialog_components.h"
#include "screens/chests/chest_components.h"
#include "screens/collection/collection_components.h"
#include "screens/deck/deck_components.h"
#include "screens/dev/dev_components.h"
#include "screens/guild/guild_components.h"
#include "screens/login/login_components.h"
#include "screens/main/main_components.h"
#include "screens/options/options_components.h"
#include "screens/profile/profile_components.h"
#include "screens/progress/progress_components.h"
#include "screens/quests/quest_components.h"
#include "screens/rankings/ranking_components.h"
#include "screens/shop/shop_components.h"
#include "screens/social/social_components.h"
#include "tutorial/menu/tutorial_pre_game.h"
#include "tutorial/tutorial_components.h"
#include "ui/ui_components.h"

namespace velmor {

// The registry belongs to the caller and is only added to.
void RegisterAllComponents(ComponentRegistry& registry) {
  RegisterAppComponents(registry);
  RegisterBattleFlowComponents(registry);
  RegisterBattleVisualComponents(registry);
  RegisterCardDialogComponents(registry);
  RegisterHudComponents(registry);
  RegisterCollectionComponents(registry);
  RegisterDeckComponents(registry);
  RegisterGuildComponents(registry);
  RegisterDevComponents(registry);
  RegisterChestComponents(registry);
  RegisterLoginComponents(registry);
  RegisterMainSceneComponents(registry);
  RegisterOptionsComponents(registry);
  RegisterProfileComponents(registry);
  RegisterPlatformComponents(registry);
  RegisterQuestComponents(registry);
  RegisterRankingComponents(registry);
  RegisterProgressComponents(registry);
  RegisterReplayComponents(registry);
  RegisterShopComponents(registry);
  RegisterSocialComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterUiComponents(registry);
  // Added by its type, with its own header included above, rather than through one of the group
  // functions.
  registry.Add<TutorialPreGame>();
}

}  // namespace velmor
