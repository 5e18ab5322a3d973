/*
 * Runs the guild operations of a logged-in client against the test server: search, founding,
 * joining, grades, donations and leaving. The player acts through the task processors and is
 * checked in the client's copies, `G::Gc()` and `G::Uc()`. The second player has no client, so its
 * requests go straight to the server and its state is read from the server's account. What one
 * player does reaches the other's copies by notices, which need a few steps to arrive.
 */
#include "support/net/server/areas/guild_area.h"
#include "data/rows/card_donation.h"
#include "data/rules/game_rule.h"
#include "model/rules/gains.h"
#include "net/caches/caches.h"
#include "net/requests/families/guild_task_processor.h"
#include "net_test.h"
#include "protocol/messages/guild.h"
#include "support/data/starter_cards.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::Field;
using testing::Not;
using testing::SizeIs;

// The test's player against the server's guilds, with a second player who acts through the server alone.
class GuildAreaTest : public OnlineTest {
 protected:
  GuildAreaTest() {
    // Set on the server's account before the login, so the client starts out with this gold.
    Player.Account().Uc.User.Set(&UserData::Gold, 5000);
    Player.LogIn();
  }

  // Looked up by name: the first call creates the account, later ones return the same one.
  server::Account& Other() { return Server.FindOrCreateAccount("the other player"); }

  ResultCode OtherDoes(const AnyMessage& request) {
    const Reply reply = Server.Serve(Other(), request);
    // Lets the notices that the request sent to the player's client arrive before the test looks
    // at its copies.
    Step(3);
    return reply.Code;
  }

  int Found(const std::string& name, GuildJoinType joinType = GuildJoinType::Request) {
    EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessCreateGuild(
        {.Name = name, .IconIndex = 2, .JoinType = joinType, .LimitTier = 1, .Locale = LocaleCode::KR})));
    // The operation's success and the guild's data are separate things; the id is 0 until the
    // client holds the guild.
    StepUntil([] { return G::Gc().Guild->GuildId > 0; });
    return G::Gc().Guild->GuildId;
  }
};

TEST_F(GuildAreaTest, TheFirstSearchFindsTheSeededGuildsAndTheConditionsNarrowIt) {
  const auto all = Finish(GuildTaskProcessor::ProcessSearchGuild({.Name = "", .IsJoinable = false, .LimitTier = 1}));
  ASSERT_TRUE(all);
  EXPECT_THAT(*all, SizeIs(6));

  const auto joinable =
      Finish(GuildTaskProcessor::ProcessSearchGuild({.Name = "", .IsJoinable = true, .LimitTier = 1}));
  EXPECT_THAT(*joinable, Not(Contains(Field(&GuildDigestData::Name, "Night Owls"))));
  EXPECT_THAT(*joinable, Not(Contains(Field(&GuildDigestData::Name, "Summit"))));

  // The name is matched in part and without regard to case. The ratings add up to 2820, and the
  // 1410 shown is half of that, not the average of 940.
  const auto byName = Finish(GuildTaskProcessor::ProcessSearchGuild({.Name = "grove", .LimitTier = 1}));
  EXPECT_THAT(*byName, ElementsAre(Field(&GuildDigestData::Name, "Silver Grove")));
  // Its members are rated 1200, 980 and 640; the list gives the rating that the guild's page shows.
  EXPECT_EQ(byName->at(0).Rating, 1410);
  const auto byCountry =
      Finish(GuildTaskProcessor::ProcessSearchGuild({.Name = "", .LimitTier = 1, .Locale = LocaleCode::KR}));
  EXPECT_THAT(*byCountry, ElementsAre(Field(&GuildDigestData::Name, "달빛기사단")));
}

TEST_F(GuildAreaTest, FoundingCostsGoldAndTheNameIsChecked) {
  EXPECT_FALSE(Finish(GuildTaskProcessor::ProcessCreateGuild({.Name = "Two words", .LimitTier = 1})));
  // A refused founding leaves the client without a guild, and the full 5000 gold is still there
  // for the next attempt.
  EXPECT_EQ(G::Gc().Guild->GuildId, 0);

  const int guildId = Found("Larks");
  EXPECT_EQ(G::Uc().User->Gold, 5000 - GameRule::Data().CreateGuildGoldCost);
  EXPECT_EQ(G::Uc().User->GuildId, guildId);
  EXPECT_EQ(G::Gc().Guild->Name, "Larks");
  EXPECT_EQ(G::Gc().Members[G::Uid()].Grade, static_cast<int16_t>(GuildMemberGrade::Leader));

  // Kept in a variable because `Finish` gives only an empty result on failure; the reason has to
  // be asked of the operation.
  const auto again = GuildTaskProcessor::ProcessCreateGuild({.Name = "Owls", .LimitTier = 1});
  EXPECT_FALSE(Finish(again));
  EXPECT_EQ(again.Code(), ResultCode::GuildAlreadyJoined);
}

TEST_F(GuildAreaTest, AnApplicationReachesTheLeaderAndTheAnswerReachesTheApplicant) {
  const int guildId = Found("Larks");
  // `Found` makes a guild that takes members on request, so this leaves an application and no
  // membership yet.
  EXPECT_EQ(OtherDoes(PqJoinGuildRequest{guildId, std::string("let me in")}), ResultCode::Ok);
  ASSERT_TRUE(G::Gc().JoinRequests.ContainsKey(Other().Uid));
  EXPECT_EQ(G::Gc().JoinRequests[Other().Uid].RequestMessage, "let me in");
  // While the first application waits for an answer, a second is refused.
  EXPECT_EQ(OtherDoes(PqJoinGuildRequest{guildId, std::string("again")}), ResultCode::GuildAlreadyJoinRequested);

  EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessConfirmJoinGuild(Other().Uid, true)));
  // The confirmation is done, but the changed lists come to the leader's client as notices.
  Step(3);
  EXPECT_FALSE(G::Gc().JoinRequests.ContainsKey(Other().Uid));
  EXPECT_TRUE(G::Gc().Members.ContainsKey(Other().Uid));
  EXPECT_EQ(Other().Uc.User->GuildId, guildId);
  EXPECT_EQ(G::Gc().Guild->MemberCount, 2);
}

TEST_F(GuildAreaTest, GradesGoNoHigherThanTheGiversAndTheLeaderHandsOver) {
  // With this join type a player enters at once, without an application.
  const int guildId = Found("Larks", GuildJoinType::None);
  ASSERT_EQ(OtherDoes(PqJoinGuildOpen{guildId, Other().Uid}), ResultCode::Ok);
  const int other = Other().Uid;
  const auto gradeOf = [](int uid) { return G::Gc().Members[uid].Grade; };

  EXPECT_EQ(OtherDoes(PqKickGuildMember{G::Uid()}), ResultCode::GuildHasNotAuth);
  // The leader raises the member step by step to 3, one below the leader's own grade of 4.
  for (const int16_t grade : std::initializer_list<int16_t>{2, 3}) {
    EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessSetMemberGrade(guildId, other, grade)));
    Step(3);
    EXPECT_EQ(gradeOf(other), grade);
  }
  // Even at grade 3 the member cannot change the leader's grade.
  EXPECT_EQ(OtherDoes(PqSetGuildMemberGrade{guildId, G::Uid(), 2}), ResultCode::GuildHasNotAuth);

  // Giving away grade 4 hands over the guild: the giver drops to 3, so there is still one leader.
  EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessSetMemberGrade(guildId, other, 4)));
  Step(3);
  EXPECT_EQ(gradeOf(other), 4);
  EXPECT_EQ(gradeOf(G::Uid()), 3);
  EXPECT_EQ(G::Gc().Guild->LeaderUid, other);

  // The same request was refused while the other was a plain member. Now it succeeds, and the
  // player's client forgets the guild.
  EXPECT_EQ(OtherDoes(PqKickGuildMember{G::Uid()}), ResultCode::Ok);
  EXPECT_EQ(G::Gc().Guild->GuildId, 0);
  EXPECT_EQ(G::Uc().User->GuildId, 0);
}

TEST_F(GuildAreaTest, ADonationMovesTheRequestTheCountersAndTheCopies) {
  const int guildId = Found("Larks", GuildJoinType::None);
  ASSERT_EQ(OtherDoes(PqJoinGuildOpen{guildId, Other().Uid}), ResultCode::Ok);
  ASSERT_EQ(OtherDoes(PqRequestDonation{guildId, Other().Uid, kBramble}), ResultCode::Ok);
  ASSERT_TRUE(G::Gc().DonationRequests.ContainsKey(Other().Uid));
  // A copy, since the entry in the map changes with the donation while the test still needs the
  // original time and maximum.
  const GuildDonationRequest request = G::Gc().DonationRequests[Other().Uid];
  EXPECT_EQ(request.AcceptableCount, request.MaxCount);
  EXPECT_EQ(OtherDoes(PqRequestDonation{guildId, Other().Uid, kBramble}), ResultCode::GuildDonationRequestCoolTime);

  // Planted on the server's account: the card is owned at level 1 with no spare copies, so there
  // is nothing to give.
  Player.Account().Uc.ChampionCards.Set(kBramble, UserChampionCard{{1, 0}});
  Step(3);
  const auto without = GuildTaskProcessor::ProcessDonateCard(guildId, Other().Uid, kBramble, request.RequestTime);
  EXPECT_FALSE(Finish(without));
  EXPECT_EQ(without.Code(), ResultCode::GuildNotEnoughDonationCard);

  UserExtensions::GainChampionCard(Player.Account().Uc, kBramble, 3);
  Step(3);
  // Read after the cards were gained, so that the difference below is the donation's reward alone.
  const int gold = G::Uc().User->Gold;
  EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessDonateCard(guildId, Other().Uid, kBramble, request.RequestTime)));
  Step(3);
  EXPECT_EQ(G::Gc().DonationRequests[Other().Uid].AcceptableCount, request.MaxCount - 1);
  EXPECT_EQ(G::Uc().DailyDonationCount[G::Uid()], 1);
  EXPECT_EQ(G::Uc().IndividualDonationCounts[request.RequestTime.Millisecond()], 1);
  // From 0 copies, 3 were gained and 1 given away, which leaves 2.
  EXPECT_EQ(G::Uc().ChampionCards[kBramble].Count, 2);
  EXPECT_EQ(G::Uc().User->Gold, gold + GameRule::Data().GuildDonationGainGold);
  EXPECT_EQ(G::Gc().Members[G::Uid()].WeeklyDonationScore, 1);
  // The request still accepts cards and the player still has 2, but this player's share of this
  // request is used up.
  const auto twice = GuildTaskProcessor::ProcessDonateCard(guildId, Other().Uid, kBramble, request.RequestTime);
  EXPECT_FALSE(Finish(twice));
  EXPECT_EQ(twice.Code(), ResultCode::GuildIndividualDonationCountExcess);

  // The other player may not own the card yet, and then has 0 copies.
  const int before = Other().Uc.ChampionCards.TryGetValue(kBramble) ? Other().Uc.ChampionCards[kBramble].Count : 0;
  EXPECT_EQ(OtherDoes(PqGainDonationCard{}), ResultCode::Ok);
  EXPECT_EQ(Other().Uc.ChampionCards[kBramble].Count, before + 1);
  // The one donated card was collected by the call before, so a second collection finds nothing.
  EXPECT_EQ(OtherDoes(PqGainDonationCard{}), ResultCode::LogicFail);
}

TEST_F(GuildAreaTest, TheLeadersLeavingEndsTheGuildForEveryone) {
  const int guildId = Found("Larks", GuildJoinType::None);
  ASSERT_EQ(OtherDoes(PqJoinGuildOpen{guildId, Other().Uid}), ResultCode::Ok);
  // The player founded the guild and leads it, so leaving dissolves it instead of passing it on.
  EXPECT_TRUE(Finish(GuildTaskProcessor::ProcessLeaveGuild()));
  Step(3);
  EXPECT_EQ(G::Gc().Guild->GuildId, 0);
  EXPECT_EQ(Other().Uc.User->GuildId, 0);
  // Asking for the digest succeeds, but the answer is that no such guild exists, so the cache
  // holds nothing for it.
  EXPECT_TRUE(Finish(G::GuildDigestCache().Ensure(guildId, true)));
  EXPECT_FALSE(G::GuildDigestCache().Get(guildId));
}

}  // namespace
}  // namespace velmor
