/*
 * Hands the registry the component classes of the Social page in three groups: the page with its
 * tabs, the entries that fill its lists, and the dialogs. GuildRequestBox is abstract, so its
 * derived class is added instead.
 */
#include "screens/social/social_components.h"

#include "engine/scene/component_registry.h"
#include "screens/social/friends.h"
#include "screens/social/guild_home.h"
#include "screens/social/guild_home_chat.h"
#include "screens/social/guild_home_system.h"
#include "screens/social/main_scene_social.h"

namespace velmor {

void RegisterSocialComponents(ComponentRegistry& registry) {
  registry.Add<MainScene_Social, MainScene_Social_GuildHome, MainScene_Social_GuildHome_Chat,
               MainScene_Social_GuildHome_System, MainScene_Social_Friend>();
  registry.Add<ChatBalloon, NoticeBalloon, GuildFriendlyBattleRequestBox, FriendSlot>();
  registry.Add<FriendlyBattleDialog, GuildChatDialog, FriendOptionDialog>();
}

}  // namespace velmor
