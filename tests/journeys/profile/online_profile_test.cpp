/*
 * Drives the profile, option menu and settings dialogs against a test server whose accounts and
 * received messages the tests can reach directly. A test prepares accounts, handlers or refusals
 * first, then opens dialogs and taps nodes by path, and lets the game run until the answer has
 * arrived. Comparing what the server received with what the client shows tells a check made before
 * sending from a refusal by the server.
 */
#include "core/locale/nls.h"
#include "data/rows/player_icon.h"
#include "engine/canvas/controls/input_field.h"
#include "model/player_state.h"
#include "model/rules/ownership.h"
#include "protocol/messages/account.h"
#include "protocol/messages/user.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/areas.h"
#include "support/net/server/areas/guilds.h"
#include "support/platform/scripted_phone.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

class OnlineProfileTest : public OnlineGameTest {
 protected:
  void OpenMenu() {
    WaitAndTap("TopBar/OptionButton");
    WaitFor("OptionMenuDialog");
    Wait(0.5f);
  }
};

TEST_F(OnlineProfileTest, AnotherPlayersOddDataShowsSensibly) {
  StartOnline();
  server::Account& other = Server.FindOrCreateAccount("other");
  // Forty letters is far beyond what the rename dialog accepts, and tier 200 has no name. The long
  // name must still show whole and the tier label stay empty.
  other.Uc.User.Set(&UserData::Name, std::string(40, 'W'));
  other.Uc.User.Set(&UserData::TierLevel, uint8_t{200});

  Open("ProfileDialog", ProfileDialogArgument{.Uid = other.Uid});
  Screenshot("profile_other");
  EXPECT_EQ(TextOf("Account/Name"), std::string(40, 'W'));
  EXPECT_EQ(TextOf("Tier/Name"), "");
  EXPECT_EQ(TextOf("Account/Tag"), other.Uc.User->Tag);
  // Somebody else's icon is theirs to choose.
  Tap("ProfileDialog/IconButton");
  // An absent dialog cannot be waited for, so it gets half a second in which it could have opened.
  Wait(0.5f);
  EXPECT_FALSE(Sees("SelectPlayerIconDialog"));
  Back();
  WaitUntilGone("ProfileDialog");

  // Even the icon already worn is sent again.
  Open("ProfileDialog", ProfileDialogArgument{.Uid = G::Uid()});
  WaitAndTap("ProfileDialog/IconButton");
  WaitFor("SelectPlayerIconDialog");
  Wait(0.5f);
  // Not only the first player has the default icons.
  for (const PlayerIcon& row : PlayerIcon::Table()) {
    if (row.IconType == PlayerIconType::Default) EXPECT_TRUE(UserExtensions::HasPlayerIcon(G::Uc(), row.Id)) << row.Id;
  }
  // Slots are named after their icon ids and the worn icon comes first, so tapping the first slot
  // chooses the icon that is already set.
  const std::string chosen = Get("IconSlots").Child(0).Name;
  EXPECT_EQ(chosen, std::to_string(G::Uc().User->PlayerIconId));
  WaitAndTap("IconSlots/" + chosen);
  StepUntil([&] { return !Server.ReceivedOf<PqChangePlayerIconId>().empty(); });
  EXPECT_EQ(Server.ReceivedOf<PqChangePlayerIconId>().at(0).NewId, std::stoi(chosen));
  // The id was the same before the tap, so this holds from the start; the proof that something was
  // sent is the message checked above.
  StepUntil([&] { return G::Uc().User->PlayerIconId == std::stoi(chosen); });
}

TEST_F(OnlineProfileTest, OnlyDevelopersSeeTheirToolsAndNamesAreCheckedBeforeSending) {
  // Administrator is a raised permission too, yet it does not bring up the tools. Developer, set
  // near the end, does.
  StartOnline(
      {.Edit = [](TrackableUserContext& uc) { uc.User.Set(&UserData::Permission, UserPermission::Administrator); }});
  OpenMenu();
  EXPECT_FALSE(Sees("OptionMenuDialog/DevTool"));
  Screenshot("option_menu");
  WaitAndTap("OptionMenuDialog/Setting");
  WaitAndTap("SettingDialog/NicknameButton");
  WaitFor("ChangeUserNameDialog");
  Wait(0.5f);
  Screenshot("change_name");

  const std::string invalid = Nls::Str(ResultCode::UserNameInvalid);
  // One letter, fifteen letters, a space, a hyphen, and a word refused for its content: the last
  // has nine plain letters, just as many as Velmorian, which is accepted below.
  for (const std::string& name : {std::string("W"), std::string(15, 'W'), std::string("Two words"),
                                  std::string("Hy-phen"), std::string("Anidiotic")}) {
    SCOPED_TRACE(name);
    Get("ChangeUserNameDialog/InputField").Require<InputField>().SetText(name);
    WaitAndTap("ChangeUserNameDialog/OkButton");
    // Answering closes only the message. The name dialog stays open, so the next round fills the
    // same field.
    AnswerBox(invalid);
  }
  // Spaces around it and an invisible mark inside are dropped, which leaves the old name: nothing is sent.
  const std::string old = G::Uc().User->Name.value();
  Get("ChangeUserNameDialog/InputField")
      .Require<InputField>()
      .SetText("  " + old.substr(0, 1) + "\u200b" + old.substr(1) + " ");
  WaitAndTap("ChangeUserNameDialog/OkButton");
  WaitUntilGone("ChangeUserNameDialog");
  // This covers the five invalid names as well: none of them reached the server.
  EXPECT_TRUE(Server.ReceivedOf<PqChangeUserName>().empty());

  // A name that the server refuses leaves the dialog open for another try.
  Server.RefuseNext<PqChangeUserName>(ResultCode::UserNameInvalid);
  // The refusal is spent on one request. The first OK is turned down, the second sends the same
  // text again and succeeds, which makes two messages in all.
  WaitAndTap("SettingDialog/NicknameButton");
  WaitFor("ChangeUserNameDialog");
  Get("ChangeUserNameDialog/InputField").Require<InputField>().SetText("Velmorian");
  WaitAndTap("ChangeUserNameDialog/OkButton");
  WaitFor(ByText(invalid));
  // Long enough for the dialog to have closed if the refusal had been taken for a success.
  Wait(1.5f);
  EXPECT_TRUE(Sees("ChangeUserNameDialog"));
  WaitAndTap("ChangeUserNameDialog/OkButton");
  WaitUntilGone("ChangeUserNameDialog");
  EXPECT_THAT(Server.ReceivedOf<PqChangeUserName>(), testing::SizeIs(2));
  EXPECT_EQ(TextOf("SettingDialog/Nickname/Value"), "Velmorian");
  EXPECT_EQ(Account().Uc.User->Name, "Velmorian");
  WaitAndTap("SettingDialog/CloseButton");
  WaitUntilGone("SettingDialog");

  // The permission changes on the server's side only, so the client has to launch and log in again
  // before its menu can show the tools. The same launch proves that the new name was kept.
  Account().Uc.User.Set(&UserData::Permission, UserPermission::Developer);
  Launch();
  WaitForFirstScene();
  EXPECT_EQ(G::Uc().User->Name, "Velmorian");
  OpenMenu();
  EXPECT_TRUE(Sees("OptionMenuDialog/DevTool"));
}

TEST_F(OnlineProfileTest, AGuildLeadsToItsDetailsUnlessTheyAreOpenAlready) {
  StartOnline();
  server::Account& ann = Server.FindOrCreateAccount("Ann");
  server::Guilds& guilds = Server.State<server::Guilds>();
  server::ServerGuild& guild = guilds.Add({.Name = "Silver Grove", .IconIndex = 3, .Rating = 1200});
  // Ann has to be a member before her profile is opened, or it would have no guild to show.
  guilds.Admit(guild, ann, GuildMemberGrade::Leader);

  // The handle is kept because this profile is hidden, not closed, behind the guild's details, and
  // a second dialog of the same name is opened later.
  const UiDialogHandle profile = Open("ProfileDialog", ProfileDialogArgument{.Uid = ann.Uid});
  EXPECT_EQ(TextOf("Guild/Name"), "Silver Grove");
  Screenshot("profile_guild");
  WaitAndTap("ProfileDialog/Guild/Button");
  WaitFor("GuildDetailDialog");
  WaitUntilHidden(profile);

  // A profile opened from the guild's details does not open them twice.
  Open("ProfileDialog", ProfileDialogArgument{.Uid = ann.Uid});
  WaitAndTap("ProfileDialog/Guild/Button");
  // The details are still open beneath the second profile, so the button answers with a notice and
  // the profile stays in front.
  WaitFor(ByText(Nls::Str("이미 길드 정보 가 열려 있습니다.")));
  EXPECT_TRUE(Sees("ProfileDialog"));
}

TEST_F(OnlineProfileTest, TheMenuCountsTheDailyRewardUntilItIsTaken) {
  // The server needs its daily reward running, and the account entered in it, before the login
  // that fetches the user's data.
  server::RunDailyRewards(Server, false);
  StartOnline({.Edit = [](TrackableUserContext& uc) { server::EnterDailyReward(uc); }});
  // The main menu offers it by itself first.
  WaitAndTap("DailyRewardDialog/CloseButton");
  WaitUntilGone("DailyRewardDialog");

  OpenMenu();
  EXPECT_EQ(TextOf("DailyReward/Icon/BadgeTemplate"), "1");
  // On the icon's corner, as the other entries have theirs.
  EXPECT_EQ(Get("DailyReward/Icon/BadgeTemplate").AnchoredPosition3D(), Vec3(20, 20, 0));
  Screenshot("option_menu_badge");
  WaitAndTap("OptionMenuDialog/DailyReward");
  WaitFor("DailyRewardDialog");
  WaitUntilGone("OptionMenuDialog");
  WaitAndTap("DailyRewardDialog/ClaimButton");
  // Waits for the client's own copy of the reward to be marked as received, since the menu's badge
  // is checked on the client.
  StepUntil([] { return G::Uc().DailyRewards[server::kDailyRewardFestivalId].Received; });
  Wait(2);
  WaitAndTap("DailyRewardDialog/CloseButton");
  WaitUntilGone("DailyRewardDialog");

  OpenMenu();
  // With nothing left to claim the badge disappears altogether instead of showing a zero.
  EXPECT_FALSE(Sees("DailyReward/Icon/BadgeTemplate"));
}

TEST_F(OnlineProfileTest, APhonesAccountIsUnlinkedAndLinkedAgainFromTheSettings) {
  ScriptedPhone phone;
  // The phone's settings and clients, and the server's handlers, must all be in place before the
  // start, because the account already shows as linked when the settings are first opened.
  phone.Permissions.Granted = true;
  Options.Platform = phone.Settings;
  Options.Clients = phone.Clients();
  Server.On<PqGetLinkedGuestToken>([](auto&...) {});
  // Registering answers with the Uid of the account that asked, so linking again leads back to the
  // same player.
  Server.On<PqRegisterAuth>([](server::Account& account, auto&) { return PrRegisterAuth{account.Uid}; });
  Server.On<PqUnregisterAuth>([](auto&...) {});
  Server.On<PqVerifyAuth>([](auto&...) {});
  StartOnline();

  Open("SettingDialog");
  EXPECT_FALSE(Sees("SettingDialog/GameCenter"));
  EXPECT_EQ(TextOf("GooglePlay/Button"), Nls::Str(ConnectionState::Connected));
  Screenshot("settings_linked");
  WaitAndTap("GooglePlay/Button");
  // Unlinking shows two boxes in turn, the question and then the result. Linking again below shows
  // only the result.
  AnswerBox(Nls::Str("연결을 하지 않고 게임을 진행하겠습니다."));
  AnswerBox(Nls::Format("{0} 계정과 연결을 끊었습니다.", "GooglePlay"));
  EXPECT_EQ(TextOf("GooglePlay/Button"), Nls::Str(ConnectionState::Disconnected));
  EXPECT_THAT(Server.ReceivedOf<PqUnregisterAuth>(), testing::SizeIs(1));

  WaitAndTap("GooglePlay/Button");
  AnswerBox(Nls::Format("{0} 계정과 연결을 성공 하였습니다.", "GooglePlay"));
  EXPECT_EQ(TextOf("GooglePlay/Button"), Nls::Str(ConnectionState::Connected));
}

}  // namespace
}  // namespace velmor
