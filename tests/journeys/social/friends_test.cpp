/*
 * Drives the friends tab from the Facebook friend list to a friendly battle, with a scripted phone
 * on one side and the test server's accounts on the other. The phone supplies the Facebook
 * friends, the server maps their Facebook ids to game accounts, and the client shows the rows that
 * come of both. In the tests that use the phone, it and the friends are set up before the game
 * starts. Ann has no client of her own: the tests act for her on the server and read what it
 * pushed to her from her missed pushes.
 */
#include "screens/social/friends.h"
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/user.h"
#include "protocol/room/room_messages.h"
#include "social_test.h"
#include "support/launcher/battle_steps.h"
#include "support/net/server/areas/friends.h"
#include "support/platform/scripted_phone.h"

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Bo stays null until MakeFriends has run, so a test that reads his account has to call that
// first.
class FriendsTest : public SocialTest {
 protected:
  ScriptedPhone Phone;
  server::Account* Bo = nullptr;

  // Hands the phone's settings and clients to the launch options, so call it before StartSocial or
  // StartOnline. Without a Facebook session the tab has only its connect button to show.
  void UsePhone(bool signedInToFacebook) {
    Phone.Permissions.Granted = true;
    if (signedInToFacebook) Phone.Facebook.Session = FacebookClient::Token{.Text = "fb-token", .UserId = "fb-me"};
    Options.Platform = Phone.Settings;
    Options.Clients = Phone.Clients();
  }

  // Ann plays and is on, in a guild; Bo plays and left five hours ago; Cy does not play.
  void MakeFriends() {
    Ann = &Peer("Ann");
    Guilds().Admit(Guilds().Add({.Name = "Silver Grove", .IconIndex = 2}), *Ann, GuildMemberGrade::Leader);
    Bo = &Server.FindOrCreateAccount("peer Bo");
    Bo->Uc.User.Set(&UserData::Name, "Bo");
    // 310 minutes ago is 5 hours and 10 minutes, which the row counts as 5 whole hours. The ten
    // minutes to spare keep the result clear of the border between two hours.
    Bo->Uc.User.Set(&UserData::RegisterTime, Clock::ServiceNow() - TimeSpan::FromMinutes(5 * 60 + 10));
    for (const auto& [id, name] : {std::pair{"fb-ann", "Ann"}, {"fb-bo", "Bo"}, {"fb-cy", "Cy"}}) {
      Phone.Facebook.FriendUsers.push_back({.Id = id, .UserName = name});
    }
    // A Facebook friend becomes a row only through this map. Cy gets no entry, so three Facebook
    // friends make two rows.
    auto& known = Server.State<server::FacebookAccounts>().UidsByFacebookId;
    known["fb-ann"] = Ann->Uid;
    known["fb-bo"] = Bo->Uid;
  }

  // Waits a fixed second rather than for a row, because without Facebook there is none to wait
  // for.
  void OpenFriends() {
    StartSocial();
    WaitAndTap("FriendTab");
    Wait(1);
  }

  // Finds a row by the name it shows, so the names in one test must differ. A slot without a
  // UserName node is passed over before its text is read.
  Selector Row(const std::string& name) {
    return Selector(name + "'s row", [name](const Node& node) {
      return node.Name == "FriendSlot" && node.Find("UserName") && ShownText(*node.Find("UserName")) == name;
    });
  }

  // Needs the list open and Ann signed in. It leaves the waiting box standing, and each caller
  // ends that wait its own way: by refusal or by acceptance.
  void InviteAnn() {
    WaitAndTap(Row("Ann"));
    WaitAndTap("FriendOptionDialog/MatchButton");
    WaitFor(ByText(Nls::Format("{0}님의 응답을 기다리는 중입니다.", "Ann")));
  }
};

TEST_F(FriendsTest, WithoutFacebookTheTabOffersToConnect) {
  UsePhone(false);
  OpenFriends();
  EXPECT_TRUE(Sees("FacebookButton"));
  EXPECT_TRUE(Sees("Friends/Empty"));
  EXPECT_FALSE(Sees("FriendSlot"));
}

TEST_F(FriendsTest, TheFriendsWhoPlayAreListedWithWhetherTheyAreOn) {
  UsePhone(true);
  MakeFriends();
  OpenFriends();
  WaitFor(Row("Bo"));
  EXPECT_FALSE(Sees("FacebookButton"));
  EXPECT_THAT(Selector("FriendSlot").Matches(), SizeIs(2));
  // One of the two listed friends is on: Ann. Bo counts only towards the maximum.
  EXPECT_EQ(TextOf("OnlineState/Text"), "1");
  EXPECT_EQ(TextOf("OnlineState/MaxCount"), "/2");
  EXPECT_EQ(TextOf(Selector("Online/Text").In(Row("Ann"))), Nls::Str("접속중"));
  EXPECT_EQ(TextOf(Selector("GuildName").In(Row("Ann"))), "Silver Grove");
  EXPECT_EQ(TextOf(Selector("Online/Text").In(Row("Bo"))), Nls::Format("{0}시간 전 접속", 5));
  EXPECT_EQ(TextOf(Selector("GuildName").In(Row("Bo"))), Nls::Str("No Guild"));
  Screenshot("social_friends");

  // An away friend without a guild offers only the profile.
  WaitAndTap(Row("Bo"));
  WaitFor("FriendOptionDialog/ProfileButton");
  // The glow marks the row whose menu is open and must go out with the menu.
  EXPECT_TRUE(Sees(Selector("Glow").In(Row("Bo"))));
  EXPECT_FALSE(Sees("FriendOptionDialog/GuildButton"));
  EXPECT_FALSE(Sees("FriendOptionDialog/MatchButton"));
  Back();
  WaitUntilGone("FriendOptionDialog/ProfileButton");
  EXPECT_FALSE(Sees(Selector("Glow").In(Row("Bo"))));
}

TEST_F(FriendsTest, TheMenuLeadsToTheFriendsProfileAndGuild) {
  UsePhone(true);
  MakeFriends();
  OpenFriends();
  WaitAndTap(Row("Ann"));
  WaitAndTap("FriendOptionDialog/ProfileButton");
  WaitFor(ByText("Ann").In("ProfileDialog"));
  Back();
  WaitUntilGone("ProfileDialog");
  WaitAndTap("FriendOptionDialog/GuildButton");
  WaitFor(ByText("Silver Grove").In("GuildDetailDialog"));
}

TEST_F(FriendsTest, AShowAfterTwentySecondsAsksAboutEveryFriendAgain) {
  UsePhone(true);
  MakeFriends();
  OpenFriends();
  WaitFor(Row("Bo"));
  // Counts only the digest requests that name Bo, since the client may ask about other users for
  // reasons of its own.
  const auto asksAboutBo = [&] {
    return std::ranges::count_if(Server.ReceivedOf<PqGetUserDigests>(), [&](const PqGetUserDigests& request) {
      return std::ranges::count(request.Uids, Bo->Uid) > 0;
    });
  };
  const auto showAgain = [&] {
    WaitAndTap("GuildSearchTab");
    WaitAndTap("FriendTab");
    WaitFor(Row("Bo"));
  };
  // Opening the tab has already asked once or more, so the test compares with this count and not
  // with zero.
  const auto first = asksAboutBo();
  Wait(10);
  showAgain();
  EXPECT_EQ(asksAboutBo(), first);
  // Together with the ten seconds before, at least 31 have passed since the first request and 21
  // since the last show, so the limit is over whichever of the two it runs from.
  Wait(21);
  showAgain();
  EXPECT_EQ(asksAboutBo(), first + 1);
}

// Units are cut off, not rounded: 29 hours are 1 day, 310 minutes are 5 hours, and 30 seconds are
// 0 minutes, as there is no smaller unit than the minute.
TEST_F(FriendsTest, TheLastSeenTextTakesTheLargestWholeUnit) {
  const struct {
    TimeSpan Since;
    std::string Key;
    int Value;
  } cases[] = {{TimeSpan::FromHours(29), "{0}일 전 접속", 1},
               {TimeSpan::FromMinutes(310), "{0}시간 전 접속", 5},
               {TimeSpan::FromMinutes(59), "{0}분 전 접속", 59},
               {TimeSpan::FromSeconds(30), "{0}분 전 접속", 0}};
  UsePhone(false);
  StartOnline();
  for (const auto& c : cases) EXPECT_EQ(LastSeenText(c.Since), Nls::Format(c.Key, c.Value));
}

TEST_F(FriendsTest, ARefusalClosesTheWaitWithoutACancel) {
  UsePhone(true);
  MakeFriends();
  OpenFriends();
  InviteAnn();
  ASSERT_THAT(Server.ReceivedOf<PqRequestPersonalMatch>(), SizeIs(1));
  // The invitation must be the last push Ann got, as back() is read as one without a check. Its
  // token names the room that the refusal is about.
  const int64_t token = Ann->MissedPushes.back().As<PcPersonalMatchReceived>()->RoomToken;
  Act(*Ann, PqRefusePersonalMatch{.SenderUid = Account().Uid, .RoomToken = token});
  AnswerBox(Nls::Str("친선전이 거절 되었습니다."));
  // The refusal has already ended the match, so closing the box must not send a cancel as well.
  EXPECT_THAT(Server.ReceivedOf<PqCancelPersonalMatch>(), IsEmpty());

  // Closing the wait withdraws the invitation, once. The menu stays under the boxes.
  WaitAndTap("FriendOptionDialog/MatchButton");
  AnswerBox(Nls::Format("{0}님의 응답을 기다리는 중입니다.", "Ann"), QuestionResult::Cancel);
  Wait(1);
  EXPECT_THAT(Server.ReceivedOf<PqCancelPersonalMatch>(), SizeIs(1));
}

TEST_F(FriendsTest, AFriendWhoLeftMeanwhileCannotBeInvited) {
  UsePhone(true);
  MakeFriends();
  OpenFriends();
  WaitAndTap(Row("Ann"));
  WaitFor("FriendOptionDialog/MatchButton");
  Wait(0.5f);
  Screenshot("friend_options");
  // Signs Ann out on the server alone. The open menu was built while she was on and still offers
  // the match, so the client has to find out at the tap.
  Ann->SessionToken = 0;
  Tap("FriendOptionDialog/MatchButton");
  Tap("FriendOptionDialog/MatchButton");
  AnswerBox(Nls::Str(ResultCode::UserOffline));
  EXPECT_THAT(Server.ReceivedOf<PqRequestPersonalMatch>(), IsEmpty());
}

TEST_F(FriendsTest, AnAcceptedInvitationIsPlayedAndLeadsBackHere) {
  UsePhone(true);
  MakeFriends();
  OpenFriends();
  InviteAnn();
  const int64_t token = Ann->MissedPushes.back().As<PcPersonalMatchReceived>()->RoomToken;
  PlayAgainst(*Ann, token, GameModeType::PersonalMatch);
  // The wait closed for the battle without withdrawing the match.
  EXPECT_THAT(Server.ReceivedOf<PqCancelPersonalMatch>(), IsEmpty());
}

// The campaign page names the bot of a campaign stage after the stage; a friend keeps their own name.
TEST_F(FriendsTest, AnInvitationAcceptedOnTheCampaignPageKeepsTheFriendsName) {
  StartOnline();
  BattleSteps::OpenCampaignStages(*this);
  Ann = &Peer("Ann");
  // Here Ann is the one who invites, so the token comes from the reply to her request and not from
  // a push.
  const Reply invitation = Act(*Ann, PqRequestPersonalMatch{.SenderUid = Ann->Uid, .TargetUid = Account().Uid});
  const int64_t token = invitation.Message.As<PrRequestPersonalMatch>()->RoomToken;
  AnswerBox(Nls::Format("{0}님께서 친선전을 신청 하셨습니다.", "Ann"), QuestionResult::Yes);
  // Ann joins only after our client has asked for the room, which shows that the Yes alone led
  // there.
  StepUntil([&] { return !Server.ReceivedOf<PqJoinRoomByToken>().empty(); });

  Act(*Ann, PqJoinRoomByToken{.RoomToken = token});
  WaitFor("GameLoadingDialog");
  EXPECT_EQ(G::GameContext().GameMode, GameModeType::PersonalMatch);
  const auto& teams = G::GameContext().TeamDatas;
  const auto friendsTeam = std::ranges::find(teams, Ann->Uid, &PlayerTeamData::Id);
  // An assertion, because the iterator is dereferenced next.
  ASSERT_NE(friendsTeam, teams.end());
  EXPECT_EQ(friendsTeam->Nickname, "Ann");
  WaitFor(ByText("Ann").In("GameLoadingDialog"));
  // No client plays Ann, so the test reports her ready; the battle would otherwise wait for her.
  Server.RoomMessage(*Ann, AnyMessage(std::make_shared<RqGameReady>()));
  BattleSteps::WaitForStart(*this);
  EXPECT_TRUE(Sees(ByText("Ann")));
}

}  // namespace
}  // namespace velmor
