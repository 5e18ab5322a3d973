#include "core/locale/nls.h"
#include "data/enums/guild.h"
#include "data/rows/levels.h"
#include "data/rules/game_rule.h"
#include "model/player_state.h"
#include "model/rules/gains.h"
#include "protocol/messages/guild.h"
#include "resources/resource_manager.h"
#include "screens/guild/guild_create_tab.h"
#include "screens/guild/guild_detail_dialog.h"
#include "screens/guild/guild_donation.h"
#include "screens/guild/guild_member_option_dialog.h"
#include "screens/guild/guild_request_box.h"
#include "screens/guild/guild_search_tab.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/guild.h"
#include "ui/dialogs/arguments/guild.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int kBramble = 110001;

// The client plays one player; the other acts through the server, as their own client's requests would.
class GuildJourneyTest : public OnlineGameTest {
 protected:
  GuildJourneyTest() { StartOnline({.Rich = true}); }

  server::Account& Other() { return Server.FindOrCreateAccount("the other player"); }
  ResultCode OtherDoes(const AnyMessage& request) {
    const Reply reply = Server.Act(Other(), request);
    Step(4);
    return reply.Code;
  }
  int OtherFounds(const std::string& name, GuildJoinType joinType) {
    Other().Uc.User.Set(&UserData::Name, "Marlow");
    const int id = server::FoundGuild(Server, Other(),
                                      {.Name = name,
                                       .Desc = "We meet at dusk.",
                                       .IconIndex = 4,
                                       .JoinType = static_cast<uint8_t>(joinType),
                                       .LimitTier = 1,
                                       .Locale = static_cast<int16_t>(LocaleCode::GB)});
    Step(4);
    return id;
  }

  // Until the Social page hangs them, a tab stands on the main scene's canvas by itself, below the goods bar and
  // where the page's tab buttons would be.
  template <class T>
  T& MountTab(const std::string& name) {
    Get("Pages/Home").SetActive(false);
    T& tab = *G::ResourceManager().Instantiate<T>(ResourceCategoryType::UiTemplatePage, name, Canvas());
    tab.GetNode().SetOffsets(Vec2(0), Vec2(0, -136));
    tab.OnPageShow({});
    return tab;
  }
  // And a box of the guild's list, as wide as the list.
  template <class T>
  T& MountBox(const std::string& name) {
    T& box = *G::ResourceManager().Instantiate<T>(ResourceCategoryType::UiTemplateMainScene, name, Canvas());
    box.GetNode().SetSize(Vec2(1100, box.GetNode().Size().y));
    return box;
  }
  static Node* Canvas() { return &G::UiManager().CanvasUI()->GetNode(); }

  void WaitForDialog(const std::string& name) {
    StepUntil(
        [&] {
          const auto shown = G::UiManager().GetOpenedDialog(name);
          return shown && shown->Dialog<UiDialog>() && shown->Dialog<UiDialog>()->IsShowAnimationFinished();
        },
        kPatience, name);
  }

  void WaitForGuild(int guildId) {
    StepUntil([=] { return G::Gc().Guild->GuildId == guildId; }, kPatience, "the guild to arrive");
  }
};

TEST_F(GuildJourneyTest, APlayerFindsAGuildAsksAndIsAdmitted) {
  const int guildId = OtherFounds("Larks", GuildJoinType::Request);
  MountTab<MainScene_Social_GuildSearch>("GuildSearchTab");
  WaitFor(ByText("Silver Grove"));
  Screenshot("guild_search");

  Tap("SearchField");
  Type("larks");
  Press(Key::Enter);
  WaitUntilGone(ByText("Silver Grove"));
  WaitAndTap(ByText("Larks"));
  WaitForDialog("GuildDetailDialog");
  EXPECT_EQ(TextOf("GuildDetailDialog/Info/Leader"), "Marlow");
  EXPECT_EQ(TextOf("JoinButton/Text"), Nls::Str("가입 요청"));
  EXPECT_FALSE(Sees("LeaveButton"));
  Screenshot("guild_detail_join");

  WaitAndTap("JoinButton");
  WaitForDialog("GuildRequestJoinDialog");
  Tap("GuildRequestJoinDialog/InputField");
  Type("Hello <b>there</b> {0}");
  Screenshot("guild_request_join");
  WaitAndTap("RequestButton");
  WaitUntilGone("GuildDetailDialog");
  StepUntil([&] { return !GuildOf(Server, Other())->JoinRequests.empty(); });
  EXPECT_EQ(GuildOf(Server, Other())->JoinRequests.front().RequestMessage, "Hello <b>there</b> {0}");
  StepUntil([=] { return G::Gc().UserJoinRequests.ContainsKey(guildId); });

  EXPECT_EQ(OtherDoes(PqConfirmJoinGuildRequest{G::Uid(), true}), ResultCode::Ok);
  WaitForGuild(guildId);
  EXPECT_EQ(G::Gc().Members.Entries().size(), 2u);
}

TEST_F(GuildJourneyTest, AFounderAdmitsPromotesAndIsGivenCards) {
  MountTab<MainScene_Social_GuildCreate>("GuildCreateTab");
  WaitAndTap("NameField");
  Type("Larks");

  WaitAndTap("JoinType/RightButton");
  EXPECT_EQ(TextOf("JoinType/Value/Text"), Nls::Str(GuildJoinType::Request));
  Screenshot("guild_create");
  const int gold = G::Uc().User->Gold;
  WaitAndTap("CreateButton");
  AnswerBox(Nls::Str("길드가 생성되었습니다."));
  StepUntil([] { return G::Gc().Guild->GuildId > 0; });
  const int guildId = G::Gc().Guild->GuildId;
  EXPECT_EQ(G::Uc().User->Gold, gold - GameRule::Data().CreateGuildGoldCost);
  EXPECT_EQ(G::Gc().Guild->JoinType, static_cast<uint8_t>(GuildJoinType::Request));

  // The application arrives while the box's list is shown.
  Other().Uc.User.Set(&UserData::Name, "Marlow");
  ASSERT_EQ(OtherDoes(PqJoinGuildRequest{guildId, std::string("I fight well")}), ResultCode::Ok);
  ASSERT_TRUE(G::Gc().JoinRequests.ContainsKey(Other().Uid));
  auto& box = MountBox<GuildJoinRequestBox>("GuildJoinRequestBox");
  box.SetAsync(G::Gc().JoinRequests[Other().Uid], TimeSpan::FromMinutes(5), [&] { box.GetNode().SetActive(true); });
  WaitFor(ByText(Nls::Format("{0}님의 길드 가입 신청", "Marlow")));
  WaitAndTap("GuildJoinRequestBox/CheckButton");
  WaitForDialog("GuildRequestConfirmDialog");
  EXPECT_EQ(TextOf("GuildRequestConfirmDialog/Message/Text"), "I fight well");
  Screenshot("guild_review");
  WaitAndTap("AcceptButton");
  StepUntil([&] { return G::Gc().Members.ContainsKey(Other().Uid); }, kPatience, "the new member");
  WaitUntilGone("GuildRequestConfirmDialog");

  // The leader promotes the new member from the guild's details.
  UiDialogHelper::ShowGuildDetailDialog(guildId);
  WaitForDialog("GuildDetailDialog");
  WaitAndTap(ByText("Marlow"));
  WaitForDialog("GuildMemberOptionDialog");
  EXPECT_TRUE(Sees("PromoteButton"));
  EXPECT_FALSE(Sees("DemoteButton"));
  Screenshot("guild_member_options");
  WaitAndTap("PromoteButton");
  WaitUntilGone("GuildDetailDialog");
  StepUntil([&] { return G::Gc().Members[Other().Uid].Grade == static_cast<int16_t>(GuildMemberGrade::Elder); });

  // A request for cards, and the counts that follow the player's copy.
  ASSERT_EQ(OtherDoes(PqRequestDonation{guildId, Other().Uid, kBramble}), ResultCode::Ok);
  box.GetNode().Destroy();
  auto& donation = MountBox<GuildDonationRequestBox>("GuildDonationRequestBox");
  donation.SetAsync(G::Gc().DonationRequests[Other().Uid], TimeSpan::FromHours(1),
                    [&] { donation.GetNode().SetActive(true); });
  WaitFor("GuildDonationRequestBox/DonateButton");
  const int maxCount = G::Gc().DonationRequests[Other().Uid].MaxCount;
  EXPECT_EQ(TextOf("Progress/Text"), Format("0/{0}", maxCount));
  EXPECT_EQ(donation.ButtonState(), DonationButtonState::Donate);
  Screenshot("guild_donation");
  const int copies = G::Uc().ChampionCards[kBramble].Count;
  WaitAndTap("DonateButton");
  StepUntil([&] { return G::Uc().ChampionCards[kBramble].Count == copies - 1; }, kPatience, "the copy to go");
  WaitFor(ByText(Format("1/{0}", maxCount)));

  // And the member leaves; the guild follows without anything being opened again.
  EXPECT_EQ(OtherDoes(PqLeaveGuild{}), ResultCode::Ok);
  StepUntil([&] { return !G::Gc().Members.ContainsKey(Other().Uid); });
  EXPECT_FALSE(G::Gc().DonationRequests.ContainsKey(Other().Uid));
}

TEST_F(GuildJourneyTest, TheSettingsAreSavedAndReachTheGuild) {
  const int guildId = OtherFounds("Larks", GuildJoinType::None);
  server::AddMember(Server, *GuildOf(Server, Other()), Account(), static_cast<int16_t>(GuildMemberGrade::CoLeder));
  WaitForGuild(guildId);

  Open("GuildSettingDialog", GuildSettingDialogArgument{*G::Gc().Guild});
  EXPECT_EQ(TextOf("GuildSettingDialog/GuildName"), "Larks");
  WaitAndTap("LimitTier/LeftButton");
  WaitAndTap("JoinType/LeftButton");
  EXPECT_EQ(TextOf("JoinType/Value/Text"), Nls::Str(GuildJoinType::Closed));
  Tap("NoticeField");
  Type("  Battle at eight\u200b ");
  Screenshot("guild_settings");
  WaitAndTap("SaveButton");
  AnswerBox(Nls::Str("저장되었습니다."));
  WaitUntilGone("GuildSettingDialog");
  StepUntil([] { return G::Gc().Guild->JoinType == static_cast<uint8_t>(GuildJoinType::Closed); });
  EXPECT_EQ(G::Gc().Guild->Notice, "Battle at eight");
  EXPECT_EQ(G::Gc().Guild->LimitTier, TierLevel::MaxLevel());
}

TEST_F(GuildJourneyTest, OddGuildsShowSensibly) {
  server::SeedGuilds(Server);
  const auto found = std::ranges::find_if(server::GuildStateOf(Server).Guilds, [](const auto& entry) {
    return entry.second.Data.Locale > static_cast<int16_t>(LocaleCode::UY);
  });
  ASSERT_NE(found, server::GuildStateOf(Server).Guilds.end());
  UiDialogHelper::ShowGuildDetailDialog(found->first);
  WaitForDialog("GuildDetailDialog");
  WaitFor("GuildMemberSlot");
  EXPECT_TRUE(Sees("JoinButton"));
  Screenshot("guild_detail_odd");
  WaitAndTap("GuildDetailDialog/CloseButton");
  WaitUntilGone("GuildDetailDialog");

  // A dissolved guild is told about, and locks nothing.
  const int gone = found->first;
  server::GuildStateOf(Server).Guilds.erase(gone);
  UiDialogHelper::ShowGuildDetailDialog(gone);
  Wait(1);
  EXPECT_FALSE(Sees("GuildDetailDialog"));
  EXPECT_EQ(G::UiManager().CurtainCount(), 0);
}

}  // namespace
}  // namespace velmor
