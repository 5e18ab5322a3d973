/*
 * Checks the guild's home page: its header, chat, notice and request boxes. Most tests change the
 * guild on the test server, through its Gc data or its chat, and then look at what the client
 * shows. A change to Gc reaches a client already in the guild only with PushChanges, whereas Say
 * and Admit need no such call in these tests. Tests that need a history or requests to be there
 * from the start fill the guild first and admit the player last. The rest join Ann's guild at once
 * and change it while the page is open.
 */
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/graphics/label.h"
#include "net/caches/caches.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/matching.h"
#include "resources/settings/application_config.h"
#include "screens/options/settings_events.h"
#include "social_test.h"
#include "support/data/starter_cards.h"

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Guild and Ann come from the base class and are set by JoinAnnsGuild, or by hand in the tests
// that prepare the guild before the player joins. Say needs Guild to be set.
class GuildHomeTest : public SocialTest {
 protected:
  // Speaks through the server's guild service and not through the chat bar, so any account can be
  // the speaker, even one outside the guild. For the guild's own lines the message carries a
  // detail instead of a text, such as a grade or the loser's name. The half second lets the line
  // reach the page before the caller looks.
  void Say(const server::Account& who, ChatMessageType type, std::string message) {
    Guilds().Say(*Guild, {.Type = type, .Uid = who.Uid, .Name = who.Uc.User->Name, .Message = std::move(message)});
    Wait(0.5f);
  }

  // Counts the active children only, so that balloons kept hidden under the list do not add to the
  // number.
  int Balloons() { return static_cast<int>(std::ranges::count_if(Get("Balloons").Children(), &Node::ActiveSelf)); }

  // Takes the player's own way through the bar and its button, so the client's checks apply. It
  // does not wait for a balloon, since the line may be refused.
  void Write(const std::string& text) {
    WaitAndTap("ChatBar/InputField");
    Type(text);
    Tap("ChatBar/SubmitButton");
    Wait(0.5f);
  }
};

TEST_F(GuildHomeTest, TheHeaderShowsTheGuildAndFollowsItsChanges) {
  JoinAnnsGuild();
  EXPECT_EQ(TextOf("GuildInfo/GuildName"), "Silver Grove");
  EXPECT_EQ(TextOf("GuildInfo/GuildRating/Text"), "1200");
  // Both are signed in; the maximum is the rule's, not the count of members.
  EXPECT_EQ(TextOf("GuildInfo/OnlineState/Text"), "2");
  EXPECT_EQ(TextOf("GuildInfo/OnlineState/MaxCount"), "/30");
  // The player came in without a grade that may change the guild, so the settings button is
  // missing until the promotion below.
  EXPECT_FALSE(Sees("GuildInfo/GuildSettingButton"));

  Guild->Gc.Guild.Set(&GuildData::Name, "<color=red>Gold</color> Grove");
  Guild->Gc.Guild.Set(&GuildData::Rating, 1350);
  // Replaces the player's whole member entry, not just the grade, which is why the Uid is given
  // again.
  Guild->Gc.Members.Set(Account().Uid,
                        {.Uid = Account().Uid, .Grade = static_cast<int16_t>(GuildMemberGrade::CoLeder)});
  // Sends the name, the rating and the new grade together; until here they stand only in the
  // server's copy.
  Guilds().PushChanges(*Guild);
  Wait(0.5f);
  // What a player named a guild is shown as written.
  EXPECT_EQ(Get("GuildInfo/GuildName").Require<Label>().Text, "<color=red>Gold</color> Grove");
  // With rich text on, the tag would vanish and colour the word, so the label must hold the raw
  // string and also have the markup switched off.
  EXPECT_FALSE(Get("GuildInfo/GuildName").Require<Label>().RichText);
  EXPECT_EQ(TextOf("GuildInfo/GuildRating/Text"), "1350");
  EXPECT_TRUE(Sees("GuildInfo/GuildSettingButton"));
}

// Someone whom the client knew before they came keeps no old guild in their digest, which their profile shows.
TEST_F(GuildHomeTest, WhoComesOrGoesIsSeenInTheirNewGuild) {
  JoinAnnsGuild();
  server::Account& bo = Peer("Bo");
  // The digest must be in the cache before Bo joins. One fetched afterwards would name the right
  // guild anyway and prove nothing about refreshing.
  G::UserDigestCache().Ensure(bo.Uid);
  StepUntil([&] { return G::UserDigestCache().Exist(bo.Uid); }, kPatience, "Bo's digest");
  const auto guildOfBo = [&] { return G::UserDigestCache().Get(bo.Uid)->GuildId; };
  // A guild id of 0 means that the user is in no guild.
  EXPECT_EQ(guildOfBo(), 0);
  Guilds().Admit(*Guild, bo, GuildMemberGrade::Member);
  StepUntil([&] { return guildOfBo() == Guild->Id(); }, kPatience, "Bo in the guild");
  Guilds().Dismiss(*Guild, bo);
  StepUntil([&] { return guildOfBo() == 0; }, kPatience, "Bo out of it");
}

TEST_F(GuildHomeTest, MembersChatInBothLanguages) {
  JoinAnnsGuild();
  // The braces and the percent sign look like format placeholders. They must come through
  // unchanged, so a member's text may not be used as a format string.
  Say(*Ann, ChatMessageType::GuildNormal, "Hello there, {0} %s");
  WaitFor(ByText("Hello there, {0} %s").In("OtherChatBalloon"));
  EXPECT_EQ(TextOf("OtherChatBalloon/SenderText"), "Ann");
  EXPECT_EQ(TextOf("OtherChatBalloon/Grade"), Nls::Str(GuildMemberGrade::Leader));

  // The Enter key sends as the button does.
  WaitAndTap("ChatBar/InputField");
  Type("안녕하세요, 반가워요!");
  Press(Key::Enter);
  WaitFor(ByText("안녕하세요, 반가워요!").In("MyChatBalloon"));
  // The player's own balloon says "me" in place of the name.
  EXPECT_EQ(TextOf("MyChatBalloon/SenderText"), Nls::Str("나"));
  EXPECT_EQ(Server.ReceivedOf<PqSendChatMessage>().back().Message, "안녕하세요, 반가워요!");
  // Ann heard it too.
  EXPECT_TRUE(std::ranges::any_of(Ann->MissedPushes, [](const AnyMessage& push) {
    const auto* chat = push.As<PcChatMessageReceived>();
    return chat && chat->MessageInfo->Message == "안녕하세요, 반가워요!";
  }));
  Screenshot("guild_chat");

  WaitAndTap("OtherChatBalloon");
  WaitFor(ByText("Ann").In("ProfileDialog"));

  // Somebody no longer in the guild has no grade in it.
  Say(Peer("Bo"), ChatMessageType::GuildNormal, "Bye all");
  WaitFor(ByText("Bye all"));
  // The newest balloon is the last match, which here is Bo's line and not Ann's earlier one.
  EXPECT_EQ(Selector("OtherChatBalloon").Matches().back()->Find<Label>("Grade")->Text,
            Nls::Str(GuildMemberGrade::None));
}

// The bar keeps the keyboard once a line has gone, by Enter or by the button, so that the next one can follow at once.
TEST_F(GuildHomeTest, LinesWrittenOneAfterTheOtherAllGo) {
  JoinAnnsGuild();
  struct Case {
    std::string How;
    bool ByButton;
    float Pause;
  };
  // The pause matters: with 0 the second line follows in the same breath, with 1.5 seconds it
  // comes after the first has had time to go through.
  for (const Case& sending :
       {Case{"Enter", false, 0}, Case{"Enter, a moment later", false, 1.5f}, Case{"The button", true, 0}}) {
    SCOPED_TRACE(sending.How);
    // The way of sending is part of the text, so a balloon left from an earlier round cannot
    // satisfy a later one.
    const std::string first = sending.How + ": one", second = sending.How + ": two";
    WaitAndTap("ChatBar/InputField");
    Type(first);
    sending.ByButton ? Tap("ChatBar/SubmitButton") : Press(Key::Enter);
    Wait(sending.Pause);
    // The field is not tapped again. If sending had taken the keyboard from the bar, this text
    // would go nowhere and its balloon would never come.
    Type(second);
    Press(Key::Enter);
    WaitFor(ByText(second).In("MyChatBalloon"));
    EXPECT_TRUE(Sees(ByText(first).In("MyChatBalloon")));
    const auto sent = Server.ReceivedOf<PqSendChatMessage>();
    // Guards the index below, since size() is unsigned and size() - 2 would wrap around with fewer
    // than two messages.
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent[sent.size() - 2].Message, first);
    EXPECT_EQ(sent.back().Message, second);
  }
  Screenshot("guild_chat_lines_in_a_row");
}

TEST_F(GuildHomeTest, LongNamesAndMessagesFitTheirPlaces) {
  JoinAnnsGuild();
  // W is among the widest letters, so forty of them strain the name's place more than an ordinary
  // name would.
  const std::string longName(40, 'W');
  Ann->Uc.User.Set(&UserData::Name, longName);
  Guild->Gc.Guild.Set(&GuildData::Name, "The Most Illustrious Order of the Silver Grove");
  Guilds().PushChanges(*Guild);
  std::string essay;
  // Mixes Korean and English so that line breaking has to cope with both scripts in one balloon.
  for (int i = 0; i < 12; ++i) essay += "바람이 분다, the wind rises and we must try to live. ";
  Say(*Ann, ChatMessageType::GuildNormal, essay);
  Say(*Ann, ChatMessageType::GuildNormal, "Short");
  WaitFor(ByText("Short"));
  const Node& tall = *Selector("OtherChatBalloon").Matches().front();
  const Node& shortOne = *Selector("OtherChatBalloon").Matches().back();
  // The essay must make its balloon grow. With a fixed height both would be the same size and the
  // text would spill out.
  EXPECT_GT(tall.Size().y, 2 * shortOne.Size().y);
  Screenshot("guild_long_texts");
}

TEST_F(GuildHomeTest, TheMessageBoxClosesWithWhatWasWrittenOnly) {
  JoinAnnsGuild();
  const UiDialogHandle box = Open("GuildChatDialog");
  // Sending with nothing written must leave the box open, so that an empty message never becomes
  // its result.
  WaitAndTap("GuildChatDialog/SendButton");
  Wait(0.5f);
  EXPECT_TRUE(box.Visible());
  WaitAndTap("GuildChatDialog/MessageInput");
  Type("Hi all");
  WaitAndTap("GuildChatDialog/SendButton");
  WaitUntilHidden(box);
  EXPECT_EQ(box.Result<std::string>(), "Hi all");
}

TEST_F(GuildHomeTest, WhatCannotBeSentStaysInTheBar) {
  JoinAnnsGuild();
  // Compares with the count from before, so messages sent while joining would not disturb the
  // test.
  const size_t sent = Server.ReceivedOf<PqSendChatMessage>().size();
  Write("fuck");
  WaitFor(ByText(Nls::Str("부적절한 단어가 사용되었습니다.")));
  EXPECT_THAT(Server.ReceivedOf<PqSendChatMessage>(), SizeIs(sent));
  // The refused text stays in the field, where the player can change it instead of typing it all
  // again.
  EXPECT_EQ(Get("ChatBar/InputField").Require<InputField>().Text(), "fuck");
}

TEST_F(GuildHomeTest, TheGuildsOwnLinesNameWhoAndWhat) {
  JoinAnnsGuild();
  server::Account& bo = Peer("Bo");
  Say(bo, ChatMessageType::GuildJoin, "");
  // The message holds the grade as a number, and 2 reads as Elder.
  Say(bo, ChatMessageType::GuildPromoteGrade, "2");
  // A word where a number belongs cannot be read as a grade and falls back to None.
  Say(bo, ChatMessageType::GuildDemoteGrade, "leader");
  // The speaker is the winner and the message names the loser.
  Say(*Ann, ChatMessageType::GuildFriendlyBattle, "Bo");
  Say(bo, ChatMessageType::GuildDonation, "");
  EXPECT_TRUE(Sees(ByText(Nls::Format("[{0}]님이 가입하셨습니다.", "Bo"))));
  EXPECT_TRUE(
      Sees(ByText(Nls::Format("[{0}]님이 {1}(으)로 승급되었습니다.", "Bo", Nls::Str(GuildMemberGrade::Elder)))));
  // A grade that the text does not name is none.
  EXPECT_TRUE(Sees(ByText(Nls::Format("[{0}]님이 {1}(으)로 강등되었습니다.", "Bo", Nls::Str(GuildMemberGrade::None)))));
  EXPECT_TRUE(Sees(ByText(Nls::Format("[{0}]님이 [{1}]님에게 승리하셨습니다.", "Ann", "Bo"))));
  // Donations have no line of their own.
  EXPECT_EQ(Balloons(), 4);
}

// What the other members do reaches the open chat from the server.
TEST_F(GuildHomeTest, TheChatTellsOfMembersComingRisingAndBeingExpelled) {
  JoinAnnsGuild();
  server::Account& bo = Peer("Bo");
  // With this join type an application waits for a confirmation, so Bo's arrival takes two steps:
  // he applies, then Ann accepts him.
  Guild->Gc.Guild.Set(&GuildData::JoinType, static_cast<uint8_t>(GuildJoinType::Request));
  Guilds().PushChanges(*Guild);
  // These are assertions because each step builds on the one before: Bo cannot be promoted or
  // expelled unless he has come in.
  ASSERT_EQ(Act(bo, PqJoinGuildRequest{Guild->Id(), std::string("Hi")}).Code, ResultCode::Ok);
  ASSERT_EQ(Act(*Ann, PqConfirmJoinGuildRequest{bo.Uid, true}).Code, ResultCode::Ok);
  WaitFor(ByText(Nls::Format("[{0}]님이 가입하셨습니다.", "Bo")));
  const auto elder = static_cast<int16_t>(GuildMemberGrade::Elder);
  ASSERT_EQ(Act(*Ann, PqSetGuildMemberGrade{Guild->Id(), bo.Uid, elder}).Code, ResultCode::Ok);
  WaitFor(ByText(Nls::Format("[{0}]님이 {1}(으)로 승급되었습니다.", "Bo", Nls::Str(GuildMemberGrade::Elder))));
  ASSERT_EQ(Act(*Ann, PqKickGuildMember{bo.Uid}).Code, ResultCode::Ok);
  WaitFor(ByText(Nls::Format("[{0}]님이 추방당했습니다.", "Bo")));
  // With Bo expelled, Ann and the player are the two who are on, although Bo's account still
  // exists.
  EXPECT_EQ(TextOf("GuildInfo/OnlineState/Text"), "2");
  Screenshot("guild_chat_lines");
}

TEST_F(GuildHomeTest, TheFilterHidesWhatMembersWroteAndClosesTheBar) {
  JoinAnnsGuild();
  Say(*Ann, ChatMessageType::GuildNormal, "Hi");
  Say(*Ann, ChatMessageType::GuildJoin, "");
  WaitFor("OtherChatBalloon");

  // The value is set directly in the config, so the event has to be triggered by hand for the open
  // page to take it up, as the options screen is not used here.
  G::Config().ChatFilter = true;
  G::EventSystem().Trigger(GuildChatFilterValueChangeEvent{});
  Wait(0.5f);
  EXPECT_FALSE(Sees("OtherChatBalloon"));
  // The guild's own lines are not written by members, so the filter leaves them.
  EXPECT_TRUE(Sees("NoticeBalloon"));
  EXPECT_FALSE(Get("ChatBar/InputField").Require<InputField>().Interactable);
  EXPECT_EQ(TextOf("ChatBar/InputField/Placeholder"), "On Chat Filter");
}

TEST_F(GuildHomeTest, ALongNoticeOpensInFull) {
  const std::string notice = "Battles on Friday evening, donations every day, be kind.";
  JoinAnnsGuild();
  Guild->Gc.Guild.Set(&GuildData::Notice, notice);
  Guilds().PushChanges(*Guild);
  WaitFor("Notice/CloseFrame");
  // The folded notice keeps the first 32 characters of 56 and reads "Battles on Friday evening,
  // donat...", cut in the middle of a word.
  EXPECT_EQ(TextOf("Notice/ThumnailText"), notice.substr(0, 32) + "...");
  EXPECT_TRUE(Sees("Notice/CloseFrame/Icon"));
  WaitAndTap("Notice/CloseFrame");
  EXPECT_EQ(TextOf("Notice/FullText"), notice);
  Say(*Ann, ChatMessageType::GuildNormal, "Noted!");
  Screenshot("guild_notice");
}

// All three lines carry the same time, so sorting by time cannot tell them apart. Their order must
// survive from the history as the server holds it.
TEST_F(GuildHomeTest, LinesOfOneMomentKeepTheOrderInWhichTheyCame) {
  StartSocial();
  Ann = &Peer("Ann");
  Guild = &FoundGuild(*Ann, "Silver Grove");
  const int64_t moment = Clock::ServiceNow().AddSeconds(-5).Ticks;
  for (const char* line : {"one", "two", "three"}) {
    Guild->Chat.push_back({.Type = ChatMessageType::GuildNormal,
                           .Uid = Ann->Uid,
                           .Name = "Ann",
                           .Message = line,
                           .ReceivedTime = moment});
  }
  // The history is complete before the player is admitted, so the lines arrive together and not
  // one by one.
  Guilds().Admit(*Guild, Account(), GuildMemberGrade::Member);
  WaitFor(ByText("three"));
  std::vector<std::string> shown;
  for (const Node& balloon : Get("Balloons").Children()) shown.push_back(balloon.Find<Label>("MessageText")->Text);
  EXPECT_THAT(shown, testing::ElementsAre("one", "two", "three"));
}

TEST_F(GuildHomeTest, AHistoryTallerThanTheViewFillsItAndTheRestComesOnScrolling) {
  StartSocial();
  Ann = &Peer("Ann");
  Guild = &FoundGuild(*Ann, "Silver Grove");
  for (int i = 0; i < 30; ++i) {
    Guild->Chat.push_back({.Type = ChatMessageType::GuildNormal,
                           .Uid = Ann->Uid,
                           .Name = "Ann",
                           .Message = Format("Line {0}", i),
                           .ReceivedTime = Clock::ServiceNow().AddSeconds(i - 60).Ticks});
  }
  Guilds().Admit(*Guild, Account(), GuildMemberGrade::Member);
  WaitFor(ByText("Line 29"));
  Wait(1);
  const int shown = Balloons();
  // Only part of the history gets balloons at first. The exact number depends on the heights of
  // the view and the balloons, so it is only bounded.
  EXPECT_LT(shown, 30);
  Say(*Ann, ChatMessageType::GuildNormal, "Line 30");
  EXPECT_TRUE(Sees(ByText("Line 30")));

  Drag(PointOf("BalloonsScrollRect"), PointOf("BalloonsScrollRect") - Vec2(0, 200));
  Wait(0.5f);
  // The thirty old lines and the one said since: scrolling must bring the rest without dropping or
  // doubling any.
  EXPECT_EQ(Balloons(), 31);
  EXPECT_TRUE(Sees(ByText("Line 0")));
}

// The cool time is 6 hours from the last request. Putting that request 25 hours into the future
// gives a wait longer than a day, which a count that drops whole days would show as 6 hours
// instead of 30.
TEST_F(GuildHomeTest, ACardRequestWaitsOutItsCoolTimeCountedInWholeHours) {
  StartSocial();
  Ann = &Peer("Ann");
  Guild = &FoundGuild(*Ann, "Silver Grove");
  // A day and seven hours to go, which the box counts as 31 hours, days included.
  Account().Uc.User.Set(&UserData::LastDonationRequestTime, Clock::ServiceNow() + TimeSpan::FromHours(25));
  Guilds().Admit(*Guild, Account(), GuildMemberGrade::Member);
  WaitFor("GuildInfo/GuildName");
  Wait(1);
  WaitAndTap("DonationRequestButton");
  // 25 and 6 make 31 hours, and the moments since the start have taken a little off, so the box
  // shows 30 hours and 59 minutes.
  AnswerBox(Nls::Format("카드 요청은 {0}시간마다 요청할 수 있습니다. \n 남은 시간 : {1}시간 {2}분", 6, 30, 59));

  // Once the time is over, a tap makes the button available and says nothing; the next one asks for a card. (The
  // time is moved back rather than the clock on, which would bring a new day and its refresh.)
  G::Uc().User.Set(&UserData::LastDonationRequestTime, Clock::ServiceNow() - TimeSpan::FromHours(7));
  // Seven hours exceed the six of the cool time, yet the button still stands as unavailable until
  // it is tapped.
  WaitAndTap("DonationRequestButton");
  Wait(0.5f);
  EXPECT_FALSE(Sees("MessageBoxDialog"));
  EXPECT_FALSE(Sees("SelectDonationCardDialog"));
  WaitAndTap("DonationRequestButton");
  WaitFor("SelectDonationCardDialog");
}

TEST_F(GuildHomeTest, TheRequestsAreListedOldestFirstWhateverTheirKind) {
  StartSocial();
  Ann = &Peer("Ann");
  Guild = &FoundGuild(*Ann, "Silver Grove");
  const server::Account& bo = Peer("Bo");
  const DateTime now = Clock::ServiceNow();
  // The three requests are entered newest first, so a list in order of entry, or grouped the other
  // way round, would not pass: the join request is 24 hours old, the donation 1 hour and the
  // battle 1 minute.
  Guild->Gc.FriendlyBattleRequests.Set(
      Ann->Uid, {.GuildId = Guild->Id(), .RequestUid = Ann->Uid, .RequestTime = now - TimeSpan::FromMinutes(1)});
  Guild->Gc.DonationRequests.Set(Ann->Uid, {.RequestUid = Ann->Uid,
                                            .CardId = kBramble,
                                            .RequestTime = now - TimeSpan::FromHours(1),
                                            .MaxCount = 10,
                                            .AcceptableCount = 10});
  Guild->Gc.JoinRequests.Set(bo.Uid, {.Uid = bo.Uid, .RequestTime = now - TimeSpan::FromHours(24)});
  Guilds().Admit(*Guild, Account(), GuildMemberGrade::Member);
  WaitFor("GuildFriendlyBattleRequestBox/BattleButton");
  WaitFor("GuildDonationRequestBox/DonateButton");
  std::vector<std::string> kinds;
  // The children of Boxes stand in the order of display, so their names give the order of the
  // list.
  for (const Node& box : Get("Boxes").Children()) kinds.push_back(box.Name);
  EXPECT_THAT(kinds,
              testing::ElementsAre("GuildJoinRequestBox", "GuildDonationRequestBox", "GuildFriendlyBattleRequestBox"));
}

// Somebody the server cannot name: the boxes say so, and there is nothing to review them by.
TEST_F(GuildHomeTest, TheRequestsOfSomebodyUnknownSaySoAndCannotBeReviewed) {
  // Joins as a co-leader, so that the missing dialog further down cannot be put down to too low a
  // grade.
  JoinAnnsGuild(GuildMemberGrade::CoLeder);
  // No account is made for this uid, so the server has no name to give for it.
  constexpr int kStranger = 424242;
  const DateTime now = Clock::ServiceNow();
  Guild->Gc.JoinRequests.Set(kStranger, {.Uid = kStranger, .RequestTime = now, .RequestMessage = "hi"});
  Guild->Gc.DonationRequests.Set(
      kStranger,
      {.RequestUid = kStranger, .CardId = kBramble, .RequestTime = now, .MaxCount = 10, .AcceptableCount = 10});
  Guilds().PushChanges(*Guild);
  WaitFor("GuildJoinRequestBox/CheckButton");
  WaitFor("GuildDonationRequestBox/DonateButton");
  const std::string unknown = Nls::Str("알수없음");
  EXPECT_EQ(TextOf("GuildJoinRequestBox/Title"), Nls::Format("{0}님의 길드 가입 신청", unknown));
  EXPECT_EQ(TextOf("GuildDonationRequestBox/Title"), unknown);
  // The button is there and can be tapped, but no dialog may open without an applicant to show in
  // it.
  WaitAndTap("GuildJoinRequestBox/CheckButton");
  Wait(0.5f);
  EXPECT_FALSE(Sees("GuildRequestConfirmDialog"));

  // An application withdrawn while its box still waits for the applicant leaves no box, and the wait ends with it.
  constexpr int kLate = 434343;
  // The second push follows at once, so the application is withdrawn while the client may still be
  // asking who kLate is. An answer that comes late must not bring up a box.
  Guild->Gc.JoinRequests.Set(kLate, {.Uid = kLate, .RequestTime = now});
  Guilds().PushChanges(*Guild);
  Guild->Gc.JoinRequests.Remove(kLate);
  Guilds().PushChanges(*Guild);
  Wait(1);
  // The stranger's application and card request are the two that remain; a third would be kLate's.
  EXPECT_EQ(std::ranges::count_if(Get("Boxes").Children(), [](const Node& box) { return box.ActiveSelf(); }), 2);
}

}  // namespace
}  // namespace velmor
