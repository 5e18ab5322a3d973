/*
 * Plays the guild pages of the Social screen through taps and typing, against a test server that
 * runs beside the client. Most tests found a guild on the server's side, open the page, let a
 * second account act or tap for the player, and then compare what is shown with the client's data
 * and with the messages the server received. Changes made on the server reach the client some
 * frames later, so a step that depends on one first waits for it. Dialogs are likewise waited for
 * until they rest. Where a test claims that nothing was sent, it counts received messages by type.
 */
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/enums/guild.h"
#include "data/rows/champion_card.h"
#include "data/rows/levels.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "model/rules/gains.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/user.h"
#include "screens/deck/card_selection.h"
#include "screens/guild/guild_donation.h"
#include "screens/guild/guild_rows.h"
#include "social_test.h"
#include "support/data/starter_cards.h"
#include "support/net/server/areas/guild_area.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/card_texts.h"
#include "ui/display/emblems.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

// The Social page with a second player, Marlow, whom the test plays on the server's side.
class GuildJourneyTest : public SocialTest {
 protected:
  // Looked up by name on each call, and the tests rely on getting the same account every time: one
  // call founds the guild, and a later one supplies the Uid that finds Marlow among its members.
  server::Account& Marlow() { return Peer("Marlow"); }

  // Callers choose just the name and the way of joining; the rest is fixed. Two of these values
  // matter elsewhere: the lowest tier of 1 and the GB locale are where the settings test starts
  // from. The result is a reference to the server's own guild, which callers hand on to Admit.
  server::ServerGuild& MarlowFounds(const std::string& name, GuildJoinType joinType) {
    return server::FoundGuild(Server, Marlow(),
                              {.Name = name,
                               .Desc = "We meet at dusk.",
                               .IconIndex = 4,
                               .JoinType = static_cast<uint8_t>(joinType),
                               .LimitTier = 1,
                               .Locale = static_cast<int16_t>(LocaleCode::GB)});
  }

  // An open dialog is not yet ready: its UiDialog must exist and its show animation must have
  // ended, so that the taps and screenshots that follow meet it at rest. The pointers are tested
  // in that order because each is needed to ask for the next.
  void WaitForDialog(const std::string& name) {
    StepUntil(
        [&] {
          const auto shown = G::UiManager().GetOpenedDialog(name);
          return shown && shown->Dialog<UiDialog>() && shown->Dialog<UiDialog>()->IsShowAnimationFinished();
        },
        kPatience, name);
  }
  // Returns at once when the player is already in that guild. After a mere change of grade it
  // therefore waits for nothing, and the grade needs a wait of its own.
  void WaitForGuild(int guildId) {
    StepUntil([=] { return G::Gc().Guild->GuildId == guildId; }, kPatience, "the guild to arrive");
  }
  // As a co-leader of the guild that Marlow leads.
  void OpenSettingsOfMarlowsGuild() {
    // The guild exists before the page opens, but the player is admitted afterwards, so membership
    // reaches a client that is already running. The settings button is tapped once the guild has
    // arrived there.
    server::ServerGuild& guild = MarlowFounds("Larks", GuildJoinType::None);
    StartSocial();
    Guilds().Admit(guild, Account(), GuildMemberGrade::CoLeder);
    WaitForGuild(guild.Id());
    WaitAndTap("GuildSettingButton");
    WaitForDialog("GuildSettingDialog");
  }
};

// Follows an application from both ends: the player searches, reads the details and applies with a
// message, then Marlow accepts on the server and the page changes without another tap.
TEST_F(GuildJourneyTest, APlayerFindsAGuildAsksAndIsAdmitted) {
  // Keeps just the id, which serves as the key of the client's application and finds the guild
  // again on the server further down.
  const int guildId = MarlowFounds("Larks", GuildJoinType::Request).Id();
  StartSocial();
  WaitFor(ByText("Silver Grove"));
  Screenshot("guild_search");

  WaitAndTap("SearchField");
  Type("larks");
  Press(Key::Enter);
  // Silver Grove does not match the search, so its going shows that the results have replaced the
  // first list. Without this wait the tap on Larks could land on a list about to be rebuilt.
  WaitUntilGone(ByText("Silver Grove"));
  WaitAndTap(ByText("Larks"));
  WaitForDialog("GuildDetailDialog");
  EXPECT_EQ(TextOf("GuildDetailDialog/Info/Leader"), "Marlow");
  // The label depends on how the guild is joined: one that takes requests offers to apply, while
  // an open one offers to join, as a later test checks.
  EXPECT_EQ(TextOf("JoinButton/Text"), Nls::Str("가입 요청"));
  EXPECT_FALSE(Sees("LeaveButton"));
  Screenshot("guild_detail_join");

  WaitAndTap("JoinButton");
  WaitForDialog("GuildRequestJoinDialog");
  WaitAndTap("GuildRequestJoinDialog/InputField");
  // Markup and a format placeholder are typed on purpose. The server must receive them character
  // for character, neither stripped, escaped nor filled in.
  Type("Hello <b>there</b> {0}");
  Screenshot("guild_request_join");
  WaitAndTap("RequestButton");
  WaitUntilGone("GuildDetailDialog");
  // The client keys its applications by guild id, while the guild on the server keys them by the
  // applicant's Uid. Waiting for the first before reading the second makes sure that the message
  // has arrived.
  StepUntil([=] { return G::Gc().UserJoinRequests.ContainsKey(guildId); }, kPatience, "the application");
  server::ServerGuild& guild = *Guilds().Find(guildId);
  EXPECT_EQ(guild.Gc.JoinRequests[G::Uid()].RequestMessage, "Hello <b>there</b> {0}");

  EXPECT_EQ(Act(Marlow(), PqConfirmJoinGuildRequest{G::Uid(), true}).Code, ResultCode::Ok);
  WaitForGuild(guildId);
  // The page turns to the guild by itself.
  WaitFor(ByText("Larks").In("GuildInfo"));
  EXPECT_EQ(G::Gc().Members.Count(), 2);
}

// Each case fills the whole form, tries to create the guild and expects a box with the reason. The
// closing check on received messages shows that the refusal came from the client.
TEST_F(GuildJourneyTest, AGuildWhoseTextsWouldBeRefusedIsNotSentAndTheBoxSaysWhy) {
  StartSocial();
  WaitAndTap("GuildCreateTab");
  struct Case {
    const char* name;
    const char* desc;
    const char* notice;
    ResultCode code;
  };
  // The first name fails for its space. In the fourth case the empty description passes, since the
  // notice is the text refused. In the last, both texts are bad and the description wins, which
  // fixes the order of the checks.
  const Case cases[] = {
      {"Lark Song", "", "", ResultCode::GuildNameInvalid},
      {" \u200B\x07\u200E ", "", "", ResultCode::GuildNameInvalid},  // nothing left once cleaned
      {"Larks", "We are no idiots", "", ResultCode::GuildDescInvalid},
      {"Larks", "", "Shitty weather, no war", ResultCode::GuildNoticeInvalid},
      {"Larks", "We are no idiots", "shit", ResultCode::GuildDescInvalid},  // the first refusal is the one told
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // All three fields are set in every round, the empty ones too, so a text from the case before
    // cannot decide the result. SetText also puts in the control characters as they are, and the
    // check after the box expects them still there: cleaning must not rewrite the field.
    Get("NameField").Require<InputField>().SetText(test.name);
    Get("DescField").Require<InputField>().SetText(test.desc);
    Get("NoticeField").Require<InputField>().SetText(test.notice);
    WaitAndTap("CreateButton");
    AnswerBox(Nls::Str(test.code));
    // What was typed stays, to be mended.
    EXPECT_EQ(Get("NameField").Require<InputField>().Text(), test.name);
  }
  // Gives a message sent by mistake time to reach the server; checked at once, an empty list would
  // prove little.
  Wait(0.5f);
  EXPECT_TRUE(Server.ReceivedOf<PqCreateGuild>().empty());
}

// One long life of a guild, in which each part builds on the one before: founding gives the id
// Marlow applies to, admission makes the promotion possible, and membership lets Marlow ask for
// cards and finally leave.
TEST_F(GuildJourneyTest, AFounderAdmitsPromotesIsGivenCardsAndSeesAMemberLeave) {
  StartSocial();
  // Exactly the price, set on the server's account. It tests the edge of the cost check and makes
  // the gold left after founding exactly 0.
  Account().Uc.User.Set(&UserData::Gold, GameRule::Data().CreateGuildGoldCost);
  WaitAndTap("GuildCreateTab");
  WaitAndTap("NameField");
  Type("Larks");
  WaitAndTap("JoinType/RightButton");
  EXPECT_EQ(TextOf("JoinType/Value/Text"), Nls::Str(GuildJoinType::Request));
  // Gold equal to the price is enough.
  EXPECT_EQ(Get("CreateButton/Cost/Text").Require<Label>().Color, VelmorUtility::GetNotEnoughCostColor(true));
  Screenshot("guild_create");
  WaitAndTap("CreateButton");
  AnswerBox(Nls::Str("길드가 생성되었습니다."));
  // The server chooses the id, so the test waits for a number above 0, the value without a guild,
  // before keeping it.
  StepUntil([] { return G::Gc().Guild->GuildId > 0; });
  const int guildId = G::Gc().Guild->GuildId;
  EXPECT_EQ(G::Uc().User->Gold, 0);
  WaitFor(ByText("Larks").In("GuildInfo"));

  // Marlow applies while the guild's home is shown.
  ASSERT_EQ(Act(Marlow(), PqJoinGuildRequest{guildId, std::string("I fight well")}).Code, ResultCode::Ok);
  WaitFor(ByText(Nls::Format("{0}님의 길드 가입 신청", "Marlow")));
  Screenshot("guild_join_request_box");
  WaitAndTap("GuildJoinRequestBox/CheckButton");
  WaitForDialog("GuildRequestConfirmDialog");
  EXPECT_EQ(TextOf("GuildRequestConfirmDialog/Message/Text"), "I fight well");
  Screenshot("guild_review");
  // The tier's name has to fit on a single line beside the rating; a longer text or narrower label
  // would wrap and fail here.
  EXPECT_EQ(Get("GuildRequestConfirmDialog/Rating/TierName").Require<Label>().Layout().LineCount, 1);
  WaitAndTap("AcceptButton");
  // Acceptance shows in three places: the member list gains Marlow, the review dialog closes, and
  // the request box leaves the page. Each is waited for on its own.
  StepUntil([&] { return G::Gc().Members.ContainsKey(Marlow().Uid); }, kPatience, "the new member");
  WaitUntilGone("GuildRequestConfirmDialog");
  WaitUntilGone("GuildJoinRequestBox");

  // The leader promotes the new member from the guild's details.
  WaitAndTap("InfoDialogButton");
  WaitForDialog("GuildDetailDialog");
  WaitAndTap(ByText("Marlow").In("GuildMemberSlot"));
  WaitForDialog("GuildMemberOptionDialog");
  // Marlow has just joined at the lowest step, so there is a way up but none down. The promotion
  // then makes an Elder, and a later test finds the demote button on a co-leader.
  EXPECT_TRUE(Sees("PromoteButton"));
  EXPECT_FALSE(Sees("DemoteButton"));
  Screenshot("guild_member_options");
  WaitAndTap("PromoteButton");
  WaitUntilGone("GuildDetailDialog");
  StepUntil([&] { return G::Gc().Members[Marlow().Uid].Grade == static_cast<int16_t>(GuildMemberGrade::Elder); });

  // Marlow asks for cards, and the player gives one.
  ASSERT_EQ(Act(Marlow(), PqRequestDonation{guildId, Marlow().Uid, kBramble}).Code, ResultCode::Ok);
  // The copies are given on the server, so that the player has something to donate when the
  // request shows.
  UserExtensions::GainChampionCard(Account().Uc, kBramble, 3);
  WaitFor("GuildDonationRequestBox/DonateButton");
  const int maxCount = G::Gc().DonationRequests[Marlow().Uid].MaxCount;
  EXPECT_EQ(TextOf("GuildDonationRequestBox/Progress/Text"), Format("0/{0}", maxCount));
  Screenshot("guild_donation");
  // The server's count is the reference. The client must reach it before the tap, or the later
  // wait for one copy fewer could be met by an old count: with 3 copies on the server, a client
  // still on its way at 2 would look as if it had given one.
  const int copies = Account().Uc.ChampionCards[kBramble].Count;
  StepUntil([&] { return G::Uc().ChampionCards[kBramble].Count == copies; });
  WaitAndTap("DonateButton");
  StepUntil([&] { return G::Uc().ChampionCards[kBramble].Count == copies - 1; }, kPatience, "the copy to go");
  WaitFor(ByText(Format("1/{0}", maxCount)));
  EXPECT_EQ(Get("GuildDonationRequestBox").Require<GuildDonationRequestBox>().ButtonState(),
            DonationButtonState::RequestExcess);

  // And Marlow leaves; the page follows without being opened again.
  EXPECT_EQ(Act(Marlow(), PqLeaveGuild{}).Code, ResultCode::Ok);
  // Leaving takes the member's open request along, so the donation box must go as well as the
  // entry in the member list.
  StepUntil([&] { return !G::Gc().Members.ContainsKey(Marlow().Uid); });
  WaitUntilGone("GuildDonationRequestBox");
}

// The box goes while the gift is on its way, as when the request leaves the guild; the reward still shows.
TEST_F(GuildJourneyTest, AGiftToARequestThatGoesMeanwhileIsStillRewarded) {
  StartSocial();
  server::ServerGuild& guild = MarlowFounds("Larks", GuildJoinType::None);
  Guilds().Admit(guild, Account(), GuildMemberGrade::Member);
  WaitForGuild(guild.Id());
  UserExtensions::GainChampionCard(Account().Uc, kBramble, 3);
  ASSERT_EQ(Act(Marlow(), PqRequestDonation{guild.Id(), Marlow().Uid, kBramble}).Code, ResultCode::Ok);
  // The client must know the card before the button is used, since the gift is made from what the
  // player holds there.
  StepUntil([] { return G::Uc().ChampionCards.ContainsKey(kBramble); });
  WaitFor("GuildDonationRequestBox/DonateButton");
  const int goldBefore = G::Uc().User->Gold;

  // Holds the answer back for a second, which leaves room to remove the box between the sending of
  // the gift and its reply.
  Server.ReplyDelaySeconds = 1;
  WaitAndTap("DonateButton");
  // Waits until the server has the gift, so the box is surely destroyed after the sending and not
  // before it, which would test nothing.
  StepUntil([&] { return !Server.ReceivedOf<PqDonateCard>().empty(); });
  // As the panel does when the guild's change set removes the request.
  Get("GuildDonationRequestBox").Destroy();
  WaitUntilGone("GuildDonationRequestBox");
  WaitFor(ByText(Format("+{0}", GameRule::Data().GuildDonationGainGold)));
  EXPECT_GT(G::Uc().User->Gold, goldBefore);
}

// Changes several settings in one visit and saves them together, then reads them back from the
// client's copy of the guild rather than from the dialog.
TEST_F(GuildJourneyTest, TheSettingsAreSavedAndReachTheGuild) {
  OpenSettingsOfMarlowsGuild();
  EXPECT_EQ(TextOf("GuildSettingDialog/GuildName"), "Larks");
  // The guild starts at tier 1, so a step to the left goes round to the highest tier, which is
  // what the saved value is compared with.
  WaitAndTap("LimitTier/LeftButton");
  WaitAndTap("JoinType/LeftButton");
  EXPECT_EQ(TextOf("JoinType/Value/Text"), Nls::Str(GuildJoinType::Closed));
  WaitAndTap("ChangeLocaleButton");
  WaitForDialog("SelectLocaleDialog");
  WaitAndTap("LocaleSlots/Argentina");
  WaitUntilGone("SelectLocaleDialog");
  WaitAndTap("NoticeField");
  // The blanks at both ends and the zero-width space are removed on saving: the guild is expected
  // to hold just "Battle at eight".
  Type("  Battle at eight\u200b ");
  Screenshot("guild_settings");
  WaitAndTap("SaveButton");
  AnswerBox(Nls::Str("저장되었습니다."));
  WaitUntilGone("GuildSettingDialog");
  // The guild began as None, so this cannot hold before the save has come back. It stands for the
  // whole change; the other fields are read straight after it.
  StepUntil([] { return G::Gc().Guild->JoinType == static_cast<uint8_t>(GuildJoinType::Closed); });
  EXPECT_EQ(G::Gc().Guild->Notice, "Battle at eight");
  EXPECT_EQ(G::Gc().Guild->LimitTier, TierLevel::MaxLevel());
  EXPECT_EQ(G::Gc().Guild->Locale, static_cast<int16_t>(LocaleCode::AR));
}

// The words are checked here, before anything is sent: a description that would be refused is told by a toast, a
// notice by a box, and the texts are cleaned first, so a hidden mark cannot split a word the list forbids.
TEST_F(GuildJourneyTest, SettingsWithAForbiddenWordAreNotSent) {
  OpenSettingsOfMarlowsGuild();
  struct Case {
    const char* desc;
    const char* notice;
    ResultCode code;
  };
  const Case cases[] = {
      {"We are no idiots", "", ResultCode::GuildDescInvalid},
      {" no id\u200Biots\x07 here ", "", ResultCode::GuildDescInvalid},
      {"", "Shitty weather", ResultCode::GuildNoticeInvalid},
      {"idiots", "shit", ResultCode::GuildDescInvalid},  // the description is looked at first
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.desc);
    Get("DescField").Require<InputField>().SetText(test.desc);
    Get("NoticeField").Require<InputField>().SetText(test.notice);
    WaitAndTap("SaveButton");
    // The two refusals look different: the toast goes by itself and is waited out, so that the
    // next case cannot find the old one, while the box has to be answered.
    if (test.code == ResultCode::GuildDescInvalid) {
      WaitFor(ByText(Nls::Str(test.code)).In("SimpleTextBoxDialog"));
      EXPECT_FALSE(Sees("MessageBoxDialog"));
      WaitUntilGone("SimpleTextBoxDialog");
    } else {
      AnswerBox(Nls::Str(test.code));
    }
    EXPECT_EQ(Get("DescField").Require<InputField>().Text(), test.desc);
  }
  Wait(0.5f);
  EXPECT_TRUE(Sees("GuildSettingDialog"));
  EXPECT_TRUE(Server.ReceivedOf<PqSetGuildSetting>().empty());
}

// Covers both ways of joining. The guild that asks is tried twice, then the open one is joined,
// which also ends the application still waiting at the first.
TEST_F(GuildJourneyTest, AnOpenGuildIsJoinedAtOnceAndAnApplicationIsNotMadeTwice) {
  const int openId = MarlowFounds("Larks", GuildJoinType::None).Id();
  const int askingId = server::FoundGuild(Server, Peer("Ann"), {.Name = "Owls", .JoinType = 1, .LimitTier = 1}).Id();
  StartSocial();
  // The first round sends the application and waits until the client knows of it. In the second
  // that wait is met at once, and the client answers with a toast instead of sending, so the
  // server counts one message for two attempts.
  for (int attempt = 0; attempt < 2; ++attempt) {
    WaitAndTap(ByText("Owls"));
    WaitForDialog("GuildDetailDialog");
    WaitAndTap("JoinButton");
    WaitForDialog("GuildRequestJoinDialog");
    WaitAndTap("RequestButton");
    WaitUntilGone("GuildDetailDialog");
    StepUntil([=] { return G::Gc().UserJoinRequests.ContainsKey(askingId); }, kPatience, "the application");
  }
  WaitFor(ByText(Nls::Str(ResultCode::GuildAlreadyJoinRequested)));
  EXPECT_EQ(Server.ReceivedOf<PqJoinGuildRequest>().size(), 1u);

  WaitAndTap(ByText("Larks"));
  WaitForDialog("GuildDetailDialog");
  EXPECT_EQ(TextOf("JoinButton/Text"), Nls::Str("길드 가입"));
  WaitAndTap("JoinButton");
  WaitUntilGone("GuildDetailDialog");
  WaitForGuild(openId);
  // Joining withdrew the other application.
  StepUntil([this, askingId] { return !Guilds().Find(askingId)->Gc.JoinRequests.ContainsKey(G::Uid()); });
  WaitFor(ByText("Larks").In("GuildInfo"));
}

// The player leads this guild and goes through the three ways a membership can change from the
// top: expelling a member, handing the lead to a co-leader, and leaving once no longer the leader.
TEST_F(GuildJourneyTest, TheLeaderExpelsHandsOverAndLeaves) {
  StartSocial();
  server::ServerGuild& guild = server::FoundGuild(Server, Account(), {.Name = "Larks", .LimitTier = 1});
  Guilds().Admit(guild, Marlow(), GuildMemberGrade::Member);
  WaitForGuild(guild.Id());
  WaitFor(ByText("Larks").In("GuildInfo"));
  // Starts from the page each time, because expelling and promoting both close the details along
  // with the options.
  const auto optionsFor = [this](const std::string& name) {
    WaitAndTap("InfoDialogButton");
    WaitForDialog("GuildDetailDialog");
    WaitAndTap(ByText(name).In("GuildMemberSlot"));
    WaitForDialog("GuildMemberOptionDialog");
  };

  optionsFor("Marlow");
  WaitAndTap("KickButton");
  AnswerBox(Nls::Str("정말 강퇴하시겠습니까?"));
  WaitUntilGone("GuildDetailDialog");
  StepUntil([&] { return !G::Gc().Members.ContainsKey(Marlow().Uid); }, kPatience, "the expulsion");
  // Read from Marlow's own account on the server: expulsion must clear the member's guild too, not
  // just the leader's list.
  EXPECT_EQ(Marlow().Uc.User->GuildId, 0);

  // Admitted straight as co-leader, one step below the leader. Promoting from here hands over the
  // lead, so it asks for confirmation, which the step from member to elder did not.
  Guilds().Admit(guild, Marlow(), GuildMemberGrade::CoLeder);
  StepUntil([&] { return G::Gc().Members.ContainsKey(Marlow().Uid); });
  optionsFor("Marlow");
  EXPECT_TRUE(Sees("DemoteButton"));
  Screenshot("guild_member_options_all");
  WaitAndTap("PromoteButton");
  AnswerBox(Nls::Str("길드장을 위임하시겠습니까?"));
  WaitUntilGone("GuildDetailDialog");
  StepUntil([&] { return G::Gc().Guild->LeaderUid == Marlow().Uid; }, kPatience, "the hand-over");
  // The grades change places: the former leader stays in the guild as co-leader, and so may leave
  // it below.
  EXPECT_EQ(G::Gc().Members[G::Uid()].Grade, static_cast<int16_t>(GuildMemberGrade::CoLeder));

  WaitAndTap("InfoDialogButton");
  WaitForDialog("GuildDetailDialog");
  EXPECT_EQ(TextOf("LeaveButton/Text"), Nls::Str("길드 탈퇴"));
  WaitAndTap("LeaveButton");
  AnswerBox(Nls::Str("정말 탈퇴하시겠습니까?."));
  WaitUntilGone("GuildDetailDialog");
  StepUntil([] { return G::Gc().Guild->GuildId == 0; }, kPatience, "the leaving");
  WaitFor("SearchField");
}

// Opens the list of cards to ask for, checks where picked cards come to rest, then sends a request
// and tries to open the list again.
TEST_F(GuildJourneyTest, AMemberPicksACardToAskFor) {
  StartSocial();
  server::ServerGuild& guild = MarlowFounds("Larks", GuildJoinType::None);
  Guilds().Admit(guild, Account(), GuildMemberGrade::Member);
  WaitForGuild(guild.Id());
  // Enough cards that the list scrolls.
  for (const int id : ChampionCard::GetSortedEnableCardIds()) {
    if (!Account().Uc.ChampionCards.ContainsKey(id)) Account().Uc.ChampionCards.Set(id, UserChampionCard{{1, 1}});
  }
  for (const int id : SummonerCard::GetSortedEnableCardIds()) {
    if (!Account().Uc.SummonerCards.ContainsKey(id)) Account().Uc.SummonerCards.Set(id, UserSummonerCard{{1, 1}});
  }
  // Both kinds must have arrived in full before the dialog opens, or the list could be too short
  // to scroll.
  StepUntil(
      [] {
        return std::ranges::all_of(ChampionCard::GetSortedEnableCardIds(),
                                   [](int id) { return G::Uc().ChampionCards.ContainsKey(id); }) &&
               std::ranges::all_of(SummonerCard::GetSortedEnableCardIds(),
                                   [](int id) { return G::Uc().SummonerCards.ContainsKey(id); });
      },
      kPatience, "the cards");
  WaitAndTap("DonationRequestButton");
  WaitForDialog("SelectDonationCardDialog");
  EXPECT_FALSE(TextOf("SelectDonationCardDialog/LimitText").empty());
  {
    // A card picked from the middle rows comes to rest a little above the middle of the view, or higher where its
    // menu would hang below the view; a card of the last row too, the list making room under it for the menu.
    const auto& selection = Get("SelectDonationCardDialog/CardScroll").Require<CardSelection>();
    Node& content = *selection.ScrollView->Content;
    // How far the content can travel: its height less that of the view. It must be above 0, as the
    // target position below is divided by it.
    const float range = content.Size().y - selection.GetNode().Size().y;
    ASSERT_GT(range, 0) << "too few cards to scroll";
    // Height grows upwards, so the distance from the content's top is the top edge less the slot's
    // height: a top at 0 and a slot at -300 give 300.
    const auto belowTop = [&](const Node& slot) {
      return content.LocalRect().YMax() - content.WorldToLocal(slot.Position()).y;
    };
    // Once the list has stopped moving, the lower edge of the use button is carried through world
    // space into the view's own space, where it must not lie below the view's lower edge.
    const auto menuRestsInView = [&](const char* which) {
      StepUntil([&] { return !selection.IsCentering(); }, kPatience, "the centring");
      const Node& view = selection.GetNode();
      const Node& use = Get("SelectDonationCardDialog/CardMenus/UseButton");
      EXPECT_GE(view.WorldToLocal(use.LocalToWorld(Vec3(0, use.LocalRect().Y, 0))).y, view.LocalRect().Y) << which;
    };
    Node* middle = nullptr;
    Node* last = nullptr;
    // Children that are not card slots are passed over. The middle card is the one nearest to half
    // the content's height, the earlier one on a tie, and the last is simply the last slot in
    // order.
    for (Node& slot : content.Children()) {
      if (!slot.GetComponent<LeveledCardSlot>()) continue;
      const auto offMiddle = [&](const Node& node) { return std::abs(belowTop(node) - content.Size().y * 0.5f); };
      if (!middle || offMiddle(slot) < offMiddle(*middle)) middle = &slot;
      last = &slot;
    }
    WaitAndTap(*middle);
    WaitFor("SelectDonationCardDialog/CardMenus/UseButton");
    menuRestsInView("a middle card");
    // With content of 2000, a view of 1000 and a card 1100 from the top, this gives (1000 - 1100)
    // / 1000 + 0.45 = 0.35. Counting 1 as the top, the view then begins at 650 and the card rests
    // 450 down, 50 above the middle. A smaller value puts the card higher, which its menu may
    // need, hence "at most".
    const float target = (content.Size().y * 0.5f - belowTop(*middle)) / range + 0.45f;
    EXPECT_LE(selection.ScrollView->VerticalNormalizedPosition(), target + 0.001f);
    // A second tap closes the menu, so that the wait after the next card cannot be met by the menu
    // of this one.
    WaitAndTap(*middle);
    WaitUntilGone("SelectDonationCardDialog/CardMenus/UseButton");
    WaitAndTap(*last);
    WaitFor("SelectDonationCardDialog/CardMenus/UseButton");
    menuRestsInView("the last card");
    WaitAndTap(*last);
    WaitUntilGone("SelectDonationCardDialog/CardMenus/UseButton");
  }
  WaitAndTap("SelectDonationCardDialog/ChampionCardSlot");
  WaitFor("SelectDonationCardDialog/CardMenus/UseButton");
  StepUntil([&] { return !Get("SelectDonationCardDialog/CardScroll").Require<CardSelection>().IsCentering(); },
            kPatience, "the centring");
  Screenshot("guild_donation_cards");
  // The same card again lets it go.
  WaitAndTap("SelectDonationCardDialog/ChampionCardSlot");
  WaitUntilGone("SelectDonationCardDialog/CardMenus/UseButton");
  WaitAndTap("SelectDonationCardDialog/ChampionCardSlot");
  WaitAndTap("SelectDonationCardDialog/CardMenus/UseButton");
  WaitUntilGone("SelectDonationCardDialog");
  StepUntil([] { return G::Gc().DonationRequests.ContainsKey(G::Uid()); }, kPatience, "the request");
  // One message in total: picking cards and letting them go sent nothing, just the use button did.
  EXPECT_EQ(Server.ReceivedOf<PqRequestDonation>().size(), 1u);
  WaitFor("GuildDonationRequestBox/DonateButton");
  EXPECT_EQ(Get("GuildDonationRequestBox").Require<GuildDonationRequestBox>().ButtonState(),
            DonationButtonState::OwnRequest);
  // The cool time begins with the request: the button says how long it lasts rather than offering the cards again.
  Wait(0.5f);
  WaitAndTap("DonationRequestButton");
  WaitFor("MessageBoxDialog");
  EXPECT_FALSE(Sees("SelectDonationCardDialog"));
}

// Counts the searches that reach the server and watches the two buttons that rest after one.
// Finding guilds starts the rest, finding none does not, and coming back to the tab neither
// searches nor needs to.
TEST_F(GuildJourneyTest, TheSearchRestsAfterFindingAndTheClearButtonSearchesAgain) {
  StartSocial();
  // The first showing searches by itself, with no name and at the player's own tier.
  const auto searches = [this] { return Server.ReceivedOf<PqSearchGuild>(); };
  ASSERT_EQ(searches().size(), 1u);
  EXPECT_EQ(searches()[0].Name, "");
  EXPECT_EQ(searches()[0].LimitTier, G::Uc().User->TierLevel);
  // Both buttons rest, and look it, until the wait is over.
  const auto isReady = [this](const char* name) {
    const auto& button = Get(name).Require<PlateButton>();
    EXPECT_EQ(button.Interactable, button.Look() == PlateLook::Ready) << name;
    return button.Interactable;
  };
  EXPECT_FALSE(isReady("SearchButton"));
  EXPECT_FALSE(isReady("OptionButton"));
  // The half second beyond the rule's wait keeps the check clear of the very moment at which the
  // buttons come back.
  Wait(GameRule::Data().GuildSearchWaitSecond + 0.5f);
  EXPECT_TRUE(isReady("SearchButton"));
  EXPECT_TRUE(isReady("OptionButton"));

  WaitAndTap("SearchField");
  Type("nothing like it");
  Press(Key::Enter);
  WaitFor("EmptyNotice");
  EXPECT_FALSE(Sees("GuildSlot"));
  // Finding nothing leaves the buttons usable.
  EXPECT_TRUE(Get("SearchButton").Require<CustomButton>().Interactable);
  WaitAndTap("ClearButton");
  WaitFor(ByText("Silver Grove"));
  EXPECT_FALSE(Sees("EmptyNotice"));

  // Leaving the tab and returning must show the list already there. The count is taken just before
  // and compared after a pause in which a new search would have arrived.
  const size_t made = searches().size();
  WaitAndTap("GuildCreateTab");
  WaitAndTap("GuildSearchTab");
  Wait(0.5f);
  EXPECT_EQ(searches().size(), made);
}

// The player is not in this guild: its details are opened directly by id. Marlow and eight more
// make nine rows, enough for the view to cut one off.
TEST_F(GuildJourneyTest, AMemberWhomTheListCutsOffSlidesIntoViewBeforeTheMenu) {
  StartSocial();
  server::ServerGuild& guild = MarlowFounds("Larks", GuildJoinType::None);
  for (int i = 0; i < 8; ++i) Guilds().Admit(guild, Peer(Format("Member{0}", i)), GuildMemberGrade::Member);
  UiDialogHelper::ShowGuildDetailDialog(guild.Id());
  WaitForDialog("GuildDetailDialog");
  const Node& view = Get("GuildDetailDialog/GuildMember");
  // Takes the row's position as its middle and asks that both edges lie within the view, with one
  // unit of slack for rounding.
  const auto isInside = [&](const Node& row) {
    const float middle = view.WorldToLocal(row.Position()).y;
    return middle + row.Size().y / 2 <= view.LocalRect().YMax() + 1 &&
           middle - row.Size().y / 2 >= view.LocalRect().Y - 1;
  };
  // Looks for a row that is not wholly visible but whose middle is still above the lower edge, so
  // part of it can be tapped. A row entirely below the view would not do.
  const Node* cut = nullptr;
  for (const Node& row : Get("MemberSlots").Children()) {
    if (!isInside(row) && view.WorldToLocal(row.Position()).y > view.LocalRect().Y) cut = &row;
  }
  ASSERT_NE(cut, nullptr);
  // The member's name picks out the row, which works because every member here has a different
  // one.
  TapAt(PointOf(Selector(ByText(cut->Require<GuildMemberSlot>().Name->Text))));
  WaitForDialog("GuildMemberOptionDialog");
  EXPECT_TRUE(isInside(*cut));
  Screenshot("guild_member_options_above");
}

// The same request box is met first as an elder, who may see applications but not review them, and
// then as a co-leader, who may.
TEST_F(GuildJourneyTest, AMemberSeesApplicationsButLeavesTheirReviewToTheLeaders) {
  StartSocial();
  server::ServerGuild& guild = MarlowFounds("Larks", GuildJoinType::Request);
  Guilds().Admit(guild, Account(), GuildMemberGrade::Elder);
  WaitForGuild(guild.Id());
  server::Account& ann = Peer("Ann");
  // Set before applying, so that the application is made at the top level; the review dialog later
  // shows the word for the maximum in place of numbers.
  ann.Uc.User.Set(&UserData::Level, static_cast<uint8_t>(UserLevel::MaxLevel()));
  ASSERT_EQ(Act(ann, PqJoinGuildRequest{guild.Id(), std::string("hi")}).Code, ResultCode::Ok);
  WaitFor(ByText(Nls::Format("{0}님의 길드 가입 신청", "Ann")));
  EXPECT_EQ(Get("GuildJoinRequestBox/CheckButton").Require<PlateButton>().Look(), PlateLook::Disabled);
  // The button looks disabled but still takes the tap, and answers with a toast that names the
  // grade needed.
  WaitAndTap("GuildJoinRequestBox/CheckButton");
  WaitFor(ByText(Nls::Str("공동대표 등급 이상 심사할 수 있습니다.")));
  EXPECT_FALSE(Sees("GuildRequestConfirmDialog"));

  // A renaming reaches the box while it is shown.
  Account().Push(PcUserNameChange{ann.Uid, "Annabel"});
  WaitFor(ByText(Nls::Format("{0}님의 길드 가입 신청", "Annabel")));

  // Made a co-leader, the player reviews; an applicant at the top level shows a full bar.
  Guilds().Admit(guild, Account(), GuildMemberGrade::CoLeder);
  WaitForGuild(guild.Id());
  // The guild's id has not changed, so the wait above is met at once. This one holds until the new
  // grade has arrived, which the box needs when it is filled again.
  StepUntil([] { return G::Gc().Members[G::Uid()].Grade == static_cast<int16_t>(GuildMemberGrade::CoLeder); });
  // The grade is read when the box is filled, which the tab does on every showing.
  WaitAndTap("GuildSearchTab");
  WaitAndTap("GuildHomeTab");
  WaitAndTap("GuildJoinRequestBox/CheckButton");
  WaitForDialog("GuildRequestConfirmDialog");
  EXPECT_EQ(TextOf("Profile/Exp/Text"), Nls::Str("최대"));
  WaitAndTap("ProfileButton");
  WaitForDialog("ProfileDialog");
}

// A player who left a guild an hour ago may join another but not give cards yet. The test meets
// the button during the cool time, then moves the clock past it.
TEST_F(GuildJourneyTest, WhoLeftAGuildLatelyWaitsBeforeGiving) {
  StartSocial();
  server::ServerGuild& guild = MarlowFounds("Larks", GuildJoinType::None);
  Guilds().Admit(guild, Account(), GuildMemberGrade::Member);
  Account().Uc.User.Set(&UserData::LastGuildUnregisterTime, Clock::ServiceNow().AddHours(-1));
  WaitForGuild(guild.Id());
  ASSERT_EQ(Act(Marlow(), PqRequestDonation{guild.Id(), Marlow().Uid, kBramble}).Code, ResultCode::Ok);
  WaitFor("GuildDonationRequestBox/DonateButton");
  const auto& box = Get("GuildDonationRequestBox").Require<GuildDonationRequestBox>();
  EXPECT_EQ(box.ButtonState(), DonationButtonState::CoolTime);
  WaitAndTap("DonateButton");
  // The time left follows from the hour already gone: with a cool time of 12, 12 - 1 = 11 hours
  // remain, and the few frames since make that 10 hours and 59 minutes, hence the cool time less
  // 2. This holds as long as the steps before take under a minute.
  const double coolTime = GameRule::Data().GuildDonationResponseCoolTime;
  // Eleven hours less what the frames took: all but the last minute.
  const std::string told = Nls::Format("길드 탈퇴 {0}시간 후 기부할 수 있습니다. \n 남은 시간 : {1}시간 {2}분",
                                       coolTime, static_cast<int>(coolTime) - 2, 59);
  AnswerBox(told);

  // Advancing by the whole cool time is more than enough, as an hour of it had passed already.
  Time.Advance(TimeSpan::FromHours(coolTime));
  WaitAndTap("DonateButton");
  // The tap that finds the cool time over does not give a card: the button now stands at Donate,
  // with no box shown and no gift sent.
  EXPECT_EQ(box.ButtonState(), DonationButtonState::Donate);
  EXPECT_FALSE(Sees("MessageBoxDialog"));
  EXPECT_TRUE(Server.ReceivedOf<PqDonateCard>().empty());
}

// What the test server offers a player who plays it by hand: the open guild among those it starts with is busy.
TEST_F(GuildJourneyTest, TheOpenGuildTheServerStartsWithHasSomethingInEachList) {
  StartSocial();
  WaitAndTap(ByText("Silver Grove"));
  WaitForDialog("GuildDetailDialog");
  WaitAndTap("JoinButton");
  WaitFor(ByText("Silver Grove").In("GuildInfo"));
  // One entry for each kind of thing on the guild's page: a request for cards, a friendly battle
  // and a line of chat. All three must be there without anything more being done on the server.
  WaitFor("GuildDonationRequestBox/DonateButton");
  WaitFor("GuildFriendlyBattleRequestBox/BattleButton");
  WaitFor(ByText("Welcome! Say hello when you join."));
  EXPECT_TRUE(Sees("Notice/CloseFrame"));
  // The player's own arrival is told once, by the history of the chat that they join.
  Wait(1);
  // A count of 2 would mean that the arrival was told both by the history and by a message of its
  // own; the second before it leaves time for such a message to come.
  EXPECT_EQ(std::ranges::count_if(G::ChatContext().MessageInofs,
                                  [](const ChatMessageInfo& line) {
                                    return line.Type == ChatMessageType::GuildJoin && line.Uid == G::Uid();
                                  }),
            1);
  WaitUntilGone("GuildDetailDialog");
  Wait(0.5f);
  Screenshot("guild_seeded");
}

// Opens seeded guilds with values outside what the client knows, and one that no longer exists.
// The dialog must cope with each.
TEST_F(GuildJourneyTest, OddGuildsShowSensibly) {
  StartSocial();
  server::SeedGuilds(Server);
  const auto& all = Guilds().All();
  // Picks the guild by its property rather than its name: UY serves as the last country code the
  // client knows, so anything above it is unknown.
  const auto odd = std::ranges::find_if(
      all, [](const auto& entry) { return entry.second.Gc.Guild->Locale > static_cast<int16_t>(LocaleCode::UY); });
  ASSERT_NE(odd, all.end());
  // Copied out, because the entry is erased further down and the iterator may not be used after
  // that.
  const int oddId = odd->first;
  UiDialogHelper::ShowGuildDetailDialog(oddId);
  WaitForDialog("GuildDetailDialog");
  WaitFor("GuildMemberSlot");
  EXPECT_TRUE(Sees("JoinButton"));
  // A country that this client does not know shows no flag of its own.
  EXPECT_EQ(Get("Info/CountryRow/Flag").Require<Image>().Sprite->Name(), "IconNationalFlag/None");
  Screenshot("guild_detail_odd");
  WaitAndTap("GuildDetailDialog/CloseButton");
  WaitUntilGone("GuildDetailDialog");

  // A lowest tier without a row has no name, and the guild opens all the same.
  const auto beyond =
      std::ranges::find_if(all, [](const auto& entry) { return TierName(entry.second.Gc.Guild->LimitTier).empty(); });
  // Guards the reads of the entry below: should the seeded guilds lose such a case, the test stops
  // here instead of reading past the end.
  ASSERT_NE(beyond, all.end());
  UiDialogHelper::ShowGuildDetailDialog(beyond->first);
  WaitForDialog("GuildDetailDialog");
  EXPECT_EQ(TextOf("Info/LimitTierRow/LimitTier"), "");
  WaitAndTap("GuildDetailDialog/CloseButton");
  WaitUntilGone("GuildDetailDialog");

  // A guild that has gone is told of, and locks nothing.
  Guilds().All().erase(oddId);
  UiDialogHelper::ShowGuildDetailDialog(oddId);
  Wait(1);
  EXPECT_FALSE(Sees("GuildDetailDialog"));
  // A curtain still up would go on covering the screen after the failed opening, so the count has
  // to be back at 0.
  EXPECT_EQ(G::UiManager().CurtainCount(), 0);
}

}  // namespace
}  // namespace velmor
