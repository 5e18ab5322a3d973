/*
 * Checks the rules that the guild screens apply on the client: the rating and order of members,
 * the buttons of the member menu, who counts as online, the rounds of the settings, the donation
 * limits and the search options. Many are asked directly through functions that take made-up
 * digests and requests, once the player's own user data and the guild context behind G::Gc() have
 * been set. The member menu and the search options are also opened as dialogs, whose nodes and
 * result are read. A dialog is closed before the next one of its name opens.
 */
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/enums/guild.h"
#include "data/rows/card_donation.h"
#include "data/rows/levels.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/canvas.h"
#include "engine/system/screen.h"
#include "model/player_state.h"
#include "screens/guild/guild_detail_dialog.h"
#include "screens/guild/guild_donation.h"
#include "screens/guild/guild_member_option_dialog.h"
#include "screens/guild/guild_search_tab.h"
#include "screens/guild/guild_settings_form.h"
#include "screens/social/social_people.h"
#include "support/data/starter_cards.h"
#include "support/launcher/game_test.h"
#include "ui/display/rank_texts.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int kGuild = 7;

// What the guild screens decide by themselves, before the server is asked.
class GuildRulesTest : public GameTest {
 protected:
  // The game already runs when a test body starts, so the tests can read G::Uid() and the game
  // rules and change the user without a server.
  GuildRulesTest() { StartOffline(); }

  // Membership lives in two places, the guild id in the user's data and the grade in the guild's
  // member list under the player's uid. Both are set here, and a test that skips this has a player
  // without a guild.
  void JoinWithGrade(int16_t grade) {
    ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::GuildId, kGuild); });
    G::Gc().Members.Add(G::Uid(), {G::Uid(), grade, 0});
  }
  static GuildMemberDigest Digest(int uid, GuildMemberGrade grade) { return {uid, static_cast<int16_t>(grade), 0}; }
};

TEST_F(GuildRulesTest, TheRatingWeighsTheFirstFiftyByPlaceAndRoundsHalvesToEven) {
  // 10 x 50 + 10 x 25 + 10 x 12 + 10 x 10 + 10 x 3; the last five add nothing.
  EXPECT_EQ(GuildExtensions::GuildRating(std::vector<int16_t>(55, 100)), 1000);
  // A lone member takes the first place, which counts half: 5 gives 2.5, which goes down to the
  // even 2, and 7 gives 3.5, which goes up to the even 4.
  EXPECT_EQ(GuildExtensions::GuildRating({5}), 2);
  EXPECT_EQ(GuildExtensions::GuildRating({7}), 4);

  // Members 1 and 3 tie at 10 and have to keep the order in which they were given, behind the 30
  // of member 2.
  const auto ordered = GuildDetailDialog::OrderByRating(
      {{.Uid = 1, .TierRating = 10}, {.Uid = 2, .TierRating = 30}, {.Uid = 3, .TierRating = 10}});
  EXPECT_THAT(ordered, ElementsAre(testing::Field(&UserDigestData::Uid, 2), testing::Field(&UserDigestData::Uid, 1),
                                   testing::Field(&UserDigestData::Uid, 3)));
}

TEST_F(GuildRulesTest, TheMemberOptionsFollowBothGrades) {
  using enum GuildMemberGrade;
  // The result holds a place for Profile, Promote, Demote and Kick, in that order, and -1 for a
  // button that stays hidden. So 0, 1, -1, 2 leaves Demote out and moves Kick up to the third row.
  const auto choose = [](GuildMemberGrade grade) {
    return GuildMemberOptionDialog::ChooseButtons(kGuild, Digest(5, grade));
  };
  EXPECT_THAT(choose(Member), ElementsAre(0, -1, -1, -1)) << "not in the guild";
  JoinWithGrade(static_cast<int16_t>(Elder));
  EXPECT_THAT(choose(Leader), ElementsAre(0, -1, -1, 1));
  // Being in a guild gives no say over a member of another guild, nor over the player's own row:
  // both offer the profile alone.
  EXPECT_THAT(GuildMemberOptionDialog::ChooseButtons(kGuild + 1, Digest(5, Member)), ElementsAre(0, -1, -1, -1));
  EXPECT_THAT(GuildMemberOptionDialog::ChooseButtons(kGuild, Digest(G::Uid(), Member)), ElementsAre(0, -1, -1, -1));

  // Takes the place of the Elder entry that JoinWithGrade added, so from here on the player's
  // grade stays the same and the other member's varies.
  G::Gc().Members.Set(G::Uid(), {G::Uid(), static_cast<int16_t>(CoLeder), 0});
  EXPECT_THAT(choose(Leader), ElementsAre(0, -1, -1, -1));
  EXPECT_THAT(choose(CoLeder), ElementsAre(0, -1, -1, -1));
  EXPECT_THAT(choose(Elder), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(choose(Member), ElementsAre(0, 1, -1, 2));
}

// The buttons that show take the rows from the panel's top in their own order, and the panel fits them. The menu hangs
// 40 below its row's middle, or 40 above it when it would reach past the bottom of the guild's panel: from the same
// row, three buttons go above and one below.
TEST_F(GuildRulesTest, TheMemberOptionsStackWhatTheyOfferBesideTheRow) {
  using enum GuildMemberGrade;
  JoinWithGrade(static_cast<int16_t>(CoLeder));
  constexpr float kDetailHeight = 624;
  struct Case {
    GuildMemberGrade Grade;
    float RowY;
    std::vector<std::string> Shown;
    bool Above;
  };
  for (const auto& [grade, rowY, shown, above] :
       {Case{Elder, 200, {"Profile", "Promote", "Demote", "Kick"}, false},
        Case{Member, -200, {"Profile", "Promote", "Kick"}, true}, Case{Leader, -200, {"Profile"}, false}}) {
    SCOPED_TRACE(EnumName(grade));
    const Vec3 row = ScreenToCanvas(Screen::Size / 2.0f + Vec2(0, rowY));
    const UiDialogHandle options = Open("GuildMemberOptionDialog", GuildMemberOptionDialog::Argument{
                                                                       .Gid = kGuild,
                                                                       .MemberDigest = Digest(5, grade),
                                                                       .DialogHeight = kDetailHeight,
                                                                       .SlotPosition = row,
                                                                   });
    const Node& panel = Get("GuildMemberOptionDialog/Contents");
    const float rowHeight = Get("GuildMemberOptionDialog/ProfileButton").Size().y;
    // The row counts the shown buttons only. For a Member, Kick is third in the list and sits at
    // -40 minus two row heights, with no gap where Demote would be.
    for (size_t k = 0; k < shown.size(); ++k) {
      EXPECT_EQ(Get("GuildMemberOptionDialog/" + shown[k] + "Button").AnchoredPosition().y,
                -40 - rowHeight * static_cast<float>(k))
          << shown[k];
    }
    EXPECT_EQ(panel.Size().y, rowHeight * static_cast<float>(shown.size()) + 10);
    for (const char* name : {"Promote", "Demote", "Kick"}) {
      // Works both ways: a listed button has to be seen, and one that is not listed has to be
      // hidden.
      EXPECT_EQ(Sees(Format("GuildMemberOptionDialog/{0}Button", name)), std::ranges::count(shown, name) == 1) << name;
    }
    const float rowInMenu = Get("GuildMemberOptionDialog").WorldToLocal(row).y;
    // The panel's position is that of its top edge. Above the row, its own height is therefore
    // added to the 40, so that its bottom edge ends 40 over the row's middle.
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, above ? rowInMenu + panel.Size().y + 40 : rowInMenu - 40);
    // The next round looks its nodes up under the same dialog name, so this one has to be out of
    // the way first.
    options.Dialog()->Hide();
    WaitUntilHidden(options);
  }
}

TEST_F(GuildRulesTest, APlayerIsOnOnlyWhenTheyLoggedInAfterTheyLastLoggedOut) {
  // Read once, so that the times below differ by exactly a second or not at all; equal times count
  // as offline.
  const DateTime now = Clock::ServiceNow();
  EXPECT_TRUE(IsOnline({.LastLoginTime = now, .LastLogoutTime = now.AddSeconds(-1)}));
  EXPECT_FALSE(IsOnline({.LastLoginTime = now, .LastLogoutTime = now}));
  EXPECT_FALSE(IsOnline({.LastLoginTime = now.AddSeconds(-1), .LastLogoutTime = now}));
}

TEST_F(GuildRulesTest, TheChoosersGoRound) {
  using enum GuildJoinType;
  EXPECT_EQ(GuildSettingsForm::NextJoinType(None, 1), Request);
  EXPECT_EQ(GuildSettingsForm::NextJoinType(Closed, 1), None);
  EXPECT_EQ(GuildSettingsForm::NextJoinType(None, -1), Closed);
  const int maxLevel = TierLevel::MaxLevel();
  EXPECT_EQ(GuildSettingsForm::NextTierLevel(1, -1), maxLevel);
  EXPECT_EQ(GuildSettingsForm::NextTierLevel(static_cast<uint8_t>(maxLevel), 1), 1);
  // A tier that has no row, as a server may send, goes back into the round.
  EXPECT_EQ(GuildSettingsForm::NextTierLevel(200, 1), 1);

  // The last digit chooses the ending, as in 23rd and 101st, but 11 and 12 take "th", also at the
  // end of a larger number such as 111.
  const std::pair<int, const char*> ranks[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},     {11, "11th"},
                                               {12, "12th"}, {23, "23rd"}, {111, "111th"}, {101, "101st"}};
  for (const auto& [rank, text] : ranks) EXPECT_EQ(RankExtension::ToOrdinal(rank), text);
}

TEST_F(GuildRulesTest, ADonationStaysWithinTheDayAndTheRequest) {
  using enum DonationButtonState;
  const CardDonation& row = CardDonation::Table()[EidHelper::MakeCardDonationId(G::Uc().User->TierLevel)];
  const int summonerValue = GameRule::Data().GuildDonationSummonerCardValue;
  const GuildDonationRequest champion{.RequestUid = 5, .CardId = kBramble, .MaxCount = 10, .AcceptableCount = 10};
  const GuildDonationRequest summoner{.RequestUid = 5, .CardId = kOrrin, .MaxCount = 2, .AcceptableCount = 2};
  // Sets how much the player gave today and how much to the champion request, whose time in
  // milliseconds is the key. Both counts are cleared first, so nothing is left of the call before,
  // and a zero leaves no entry at all.
  const auto given = [&](int today, int toRequest) {
    ChangeUser([&](TrackableUserContext& uc) {
      uc.DailyDonationCount.Clear();
      uc.IndividualDonationCounts.Clear();
      if (today > 0) uc.DailyDonationCount.Set(G::Uid(), today);
      if (toRequest > 0) uc.IndividualDonationCounts.Set(champion.RequestTime.Millisecond(), toRequest);
    });
  };

  // A champion card adds one to the day's count. From two below the limit it ends at one below,
  // which is allowed; from one below it would reach the limit.
  given(row.Limit - 2, 0);
  EXPECT_EQ(GuildDonationRequestBox::CheckAllowance(champion), Donate);
  given(row.Limit - 1, 0);
  EXPECT_EQ(GuildDonationRequestBox::CheckAllowance(champion), DailyExcess) << "reaching the limit is refused";
  // A summoner card weighs summonerValue instead of one, so the same edge lies that much lower:
  // the sum may come to Limit - 1 but not to Limit.
  given(row.Limit - summonerValue, 0);
  EXPECT_EQ(GuildDonationRequestBox::CheckAllowance(summoner), DailyExcess);
  given(row.Limit - summonerValue - 1, 0);
  EXPECT_EQ(GuildDonationRequestBox::CheckAllowance(summoner), Donate);
  // Nothing was given today, so the refusal can come only from what this one request has already
  // had from the player.
  given(0, row.ResponseChampionCard);
  EXPECT_EQ(GuildDonationRequestBox::CheckAllowance(champion), RequestExcess);
  // With both counts back at nothing, only the uid of the one who asked is left to refuse it.
  given(0, 0);
  EXPECT_EQ(GuildDonationRequestBox::CheckAllowance({.RequestUid = G::Uid(), .CardId = kBramble}), OwnRequest);
}

TEST_F(GuildRulesTest, TheRatingConditionShowsOneOfEachPairWhereverItStarts) {
  const int highest = GameRule::Data().GuildLimitRating;
  const auto shown = [this](const char* path) { return Sees(Selector(path)); };
  Open("GuildSearchOptionDialog", GuildSearchConditions{.LimitRating = highest});
  EXPECT_TRUE(shown("Rating/LeftButton"));
  EXPECT_FALSE(shown("Rating/RightButton"));
  EXPECT_TRUE(shown("Rating/RightDisableButton"));
  Screenshot("guild_search_options");
  WaitAndTap("GuildSearchOptionDialog/CloseButton");
  WaitUntilGone("GuildSearchOptionDialog");

  // The same dialog again, now at the lowest limit.
  const UiDialogHandle again = Open("GuildSearchOptionDialog", GuildSearchConditions{});
  EXPECT_FALSE(shown("Rating/LeftButton"));
  EXPECT_TRUE(shown("Rating/LeftDisableButton"));
  EXPECT_TRUE(shown("Rating/RightButton"));
  EXPECT_FALSE(shown("Rating/RightDisableButton"));
  WaitAndTap("Rating/RightButton");
  WaitAndTap("JoinableButton");
  EXPECT_EQ(TextOf("Rating/Text"), Format("{0} ~", GuildSearchOptionDialog::kRatingStep));
  WaitAndTap("GuildSearchOptionDialog/CloseButton");
  WaitUntilHidden(again);
  // The result is read once the dialog is hidden, and it carries both changes made above.
  const auto chosen = again.Result<GuildSearchConditions>();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->LimitRating, GuildSearchOptionDialog::kRatingStep);
  EXPECT_FALSE(chosen->IsJoinable);
}

}  // namespace
}  // namespace velmor
