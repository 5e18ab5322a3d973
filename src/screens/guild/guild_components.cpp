/*
 * Adds the guild's pages, dialogs, rows and request boxes to the component registry, grouped by
 * the screen they serve.
 */
#include "screens/guild/guild_components.h"

#include "engine/scene/component_registry.h"
#include "screens/guild/guild_create_tab.h"
#include "screens/guild/guild_detail_dialog.h"
#include "screens/guild/guild_donation.h"
#include "screens/guild/guild_join_request.h"
#include "screens/guild/guild_member_option_dialog.h"
#include "screens/guild/guild_search_tab.h"
#include "screens/guild/guild_setting_dialog.h"

namespace velmor {

void RegisterGuildComponents(ComponentRegistry& registry) {
  registry.Add<MainScene_Social_GuildSearch, GuildSearchOptionDialog, MainScene_Social_GuildCreate>();
  // GuildSettingsForm is a component of its own, which the create tab refers to through its
  // accessor.
  registry.Add<GuildSettingsForm, GuildSettingDialog, SelectGuildIconDialog>();
  // GuildDetailDialog shows GuildMemberSlot, GuildRequestJoinDialog and GuildMemberOptionDialog by
  // name.
  registry.Add<GuildSlot, GuildMemberSlot, GuildDetailDialog, GuildRequestJoinDialog, GuildMemberOptionDialog>();
  registry.Add<GuildJoinRequestBox, GuildRequestConfirmDialog>();
  registry.Add<SelectDonationCardDialog, GuildDonationRequestBox>();
}

}  // namespace velmor
