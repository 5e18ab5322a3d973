/*
 * Checks that the Social page keeps up with guild changes made on the server while it is open, and
 * what leaving it does to friendly battle calls. The tests admit, dismiss and act for Ann directly
 * on the server, then step the game until the pushes have changed the tabs or the guild context.
 * Messages that the server received show what the client sent by itself.
 */
#include "app/login/push_events.h"
#include "protocol/messages/matching.h"
#include "screens/social/main_scene_social.h"
#include "social_test.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SocialPageTest : public SocialTest {
 protected:
  int CurrentTab() { return Get("Social/TabController").Require<TabController>().CurrentTabIndex(); }
};

TEST_F(SocialPageTest, TheTabsFollowTheGuildWhileThePageIsShown) {
  StartSocial();
  EXPECT_EQ(CurrentTab(), MainScene_Social::GuildSearchIndex);
  EXPECT_TRUE(Sees("GuildSearchTab") && Sees("GuildCreateTab") && Sees("FriendTab"));
  EXPECT_FALSE(Sees("GuildHomeTab"));
  Screenshot("social_without_guild");

  server::Account& ann = Peer("Ann");
  server::ServerGuild& guild = FoundGuild(ann, "Silver Grove");
  Guilds().Admit(guild, Account(), GuildMemberGrade::Member);
  // The client is told of the admission by the server alone, so the page has to change tabs
  // without a tap.
  StepUntil([&] { return CurrentTab() == MainScene_Social::GuildHomeIndex; });
  EXPECT_TRUE(Sees("GuildHomeTab") && Sees("GuildSearchTab"));
  EXPECT_FALSE(Sees("GuildCreateTab"));
  // The guild's home takes the first place, the search the second.
  EXPECT_GT(PointOf("GuildHomeTab").y, PointOf("GuildSearchTab").y);

  // The page is left on the friend tab, yet opens on the guild's home when the player returns.
  WaitAndTap("FriendTab");
  Back();
  WaitAndTap("SocialButton");
  // The page name is tested first, so that the tab controller is looked up only once the Social
  // page is current.
  StepUntil([&] { return Page() == "Social" && CurrentTab() == MainScene_Social::GuildHomeIndex; });

  Guilds().Dismiss(guild, Account());
  StepUntil([&] { return CurrentTab() == MainScene_Social::GuildSearchIndex; });
  EXPECT_FALSE(Sees("GuildHomeTab"));
  EXPECT_TRUE(Sees("GuildCreateTab"));
}

TEST_F(SocialPageTest, LeavingThePageWithdrawsTheOwnCallOnly) {
  StartSocial();
  server::Account& ann = Peer("Ann");
  server::ServerGuild& guild = FoundGuild(ann, "Silver Grove");
  Guilds().Admit(guild, Account(), GuildMemberGrade::Member);
  Wait(1);

  // A call of Ann's in the same guild, while the player has none: leaving the page must send no
  // cancel for it.
  Act(ann, PqRequestGuildFriendlyBattle{.GameMode = GameModeType::GuildFriendlyBattle, .GuildId = guild.Id()});
  WaitAndTap("GoBackButton");
  StepUntil([] { return Page() == "Home"; });
  // Gives a wrong cancel the time to reach the server, since its absence proves nothing right
  // away.
  Wait(1);
  EXPECT_THAT(Server.ReceivedOf<PqCancelGuildFriendlyBattle>(), IsEmpty());

  WaitAndTap("SocialButton");
  WaitAndTap("FriendlyBattleButton");
  WaitAndTap("FriendlyBattleDialog/OkButton");
  StepUntil([&] { return G::Gc().FriendlyBattleRequests.ContainsKey(G::Uid()); });
  WaitAndTap("GoBackButton");
  StepUntil([] { return Page() == "Home"; });
  // Gone at once from our copy, and then from the server's.
  EXPECT_FALSE(G::Gc().FriendlyBattleRequests.ContainsKey(G::Uid()));
  Wait(1);
  EXPECT_THAT(Server.ReceivedOf<PqCancelGuildFriendlyBattle>(), SizeIs(1));
  EXPECT_FALSE(guild.Gc.FriendlyBattleRequests.ContainsKey(G::Uid()));
  EXPECT_TRUE(guild.Gc.FriendlyBattleRequests.ContainsKey(ann.Uid));
}

}  // namespace
}  // namespace velmor
