/*
 * Picks the tab layout from the guild id in the player's state, where an id below 1 counts as no
 * guild. The choice is made when the page shows and again on each guild join or leave event while
 * the page is enabled. Hiding the page passes the news to the tabs and, unless it is being
 * destroyed, withdraws the player's own battle call.
 */
#include "screens/social/main_scene_social.h"

#include "app/login/push_events.h"
#include "core/events/event_system.h"
#include "model/player_state.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/room/room_events.h"
#include "net/session/session.h"
#include "ui/badges/badge_context.h"

namespace velmor {

void MainScene_Social::OnPageShow(const std::any& parameter) {
  PageItem::OnPageShow(parameter);
  SetGuildPage();
  G::BadgeContext().ResetNewGuildRequestCount();
}

void MainScene_Social::OnPageHide(bool onDestroy) {
  PageItem::OnPageHide(onDestroy);
  TabController->NotifyHide(onDestroy);
  // Destruction stops here: the badge count and the open call are left as they are.
  if (onDestroy) return;
  G::BadgeContext().ResetNewGuildRequestCount();
  if (G::Gc().Guild->GuildId < 1 || !G::Gc().FriendlyBattleRequests.ContainsKey(G::Uid())) return;
  // Once our copy has dropped the call, another hide finds no entry under our uid and sends no
  // second cancel.
  RemoveFriendlyBattleRequest(G::Uid());
  GuildTaskProcessor::ProcessCancelFriendlyBattleRequestGuild();
}

void MainScene_Social::SetGuildPage() {
  if (G::Gc().Guild->GuildId < 1) {
    // By button, {0, 1, none, 2} puts the search first, creation second and friends third, with no
    // place for the home.
    TabController->SetButtonOrder({_tapBtnOrderAtLeaveGuild.begin(), _tapBtnOrderAtLeaveGuild.end()});
    TabController->SelectTab(GuildSearchIndex);
  } else {
    TabController->SetButtonOrder({_tapBtnOrderAtJoinGuild.begin(), _tapBtnOrderAtJoinGuild.end()});
    // The home's page-show work runs on every visit, also when it was the tab shown last.
    TabController->SetDirty();
    TabController->SelectTab(GuildHomeIndex);
  }
}

void MainScene_Social::RemoveFriendlyBattleRequest(int uid) { G::Gc().FriendlyBattleRequests.Remove(uid); }

void MainScene_Social::OnEnable() {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<PrepareGameReceivedEvent>(this, &MainScene_Social::OnPrePareGameReceived);
  events.RegisterListener<GuildJoinEvent>(this, &MainScene_Social::OnGuildJoin);
  events.RegisterListener<GuildLeaveEvent>(this, &MainScene_Social::OnGuildLeave);
}

// The main scene starts the battle; it only has to come back here afterwards.
void MainScene_Social::OnPrePareGameReceived() { G::MainContext().ReturnMode = MainContext::ReturnModeType::Social; }

void MainScene_Social::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

}  // namespace velmor
