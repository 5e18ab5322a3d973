/*
 * Follows achievements from the order and look of their rows to the claiming of rewards, offline
 * and against the test server. The offline fixture replaces the player's achievements with a fixed
 * set before the dialog opens, and the tests find rows by their position in it. A claim turns a
 * row into the next achievement of its chain in the same place, so positions stay usable from one
 * claim to the next. Online, the client's and the server's copy of the account are both checked.
 */
#include "core/locale/nls.h"
#include "data/rows/achievement.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image.h"
#include "journeys/progress/progress_test.h"
#include "model/user_extensions.h"
#include "protocol/messages/user.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Claiming 410001 leads on to 410002, and 410003 ends up last in the list once claimed. 410005 is
// the end of its chain.
constexpr int kGrowingUp1 = 410001, kGrowingUp2 = 410002, kGrowingUp3 = 410003;
constexpr int kVictor1 = 410004, kVictor2 = 410005, kClimber1 = 410006, kCollector1 = 410008;
constexpr int kAchievementIcon = 140010;

std::vector<std::string> RowTitles() {
  std::vector<std::string> titles;
  // Titles come in the order in which the selector finds the rows, so the result can be compared
  // with the expected order directly.
  for (const Node* row : Selector("AchievementSlot").Matches()) titles.push_back(ShownText(row->At("Title")));
  return titles;
}

std::string NameOf(int id) { return Achievement::Table()[id].Name; }

class OfflineAchievementTest : public GameTest {
 protected:
  OfflineAchievementTest() {
    StartOffline();
    ChangeUser([](TrackableUserContext& uc) {
      using enum AchievementStateType;
      uc.Achievements.Clear();
      // Entered with the claimed one first and the rest against the table's order, so the order on
      // the screen cannot come from the order of entry. Each pair is the state and the progress
      // reached.
      uc.Achievements.Set(kGrowingUp3, {Claimed, 8});
      uc.Achievements.Set(kCollector1, {Open, 4});
      uc.Achievements.Set(kClimber1, {Open, 7});
      uc.Achievements.Set(kVictor2, {Completed, 25});
      uc.Achievements.Set(kVictor1, {Open, 1});
      uc.Achievements.Set(kGrowingUp1, {Completed, 2});
      // The player owns this icon beforehand, which makes the reward of kVictor2 come as dust.
      UserExtensions::UnlockPlayerIcon(uc, kAchievementIcon);
    });
  }

  // Searches anew on each call, so it gives the row that is there now. An index past the last row
  // throws.
  Node& Row(int index) { return *Selector("AchievementSlot").Matches().at(index); }
};

TEST_F(OfflineAchievementTest, RowsFollowTheTableWithTheClaimedOnesLast) {
  Open("AchievementDialog");
  Screenshot("achievements");
  EXPECT_THAT(RowTitles(), ElementsAre(NameOf(kGrowingUp1), NameOf(kVictor1), NameOf(kVictor2), NameOf(kClimber1),
                                       NameOf(kCollector1), NameOf(kGrowingUp3)));

  // A league is reached or not.
  EXPECT_EQ(TextOf(Selector("Progress/Text").In(Row(3))), "1");
  // The stored progress is 7, yet the row shows 1 of 1 and a full slider. The counted achievement
  // in row 1 keeps its real goal of 3.
  EXPECT_EQ(TextOf(Selector("Progress/GoalText").In(Row(3))), "/1");
  EXPECT_EQ(Get(Selector("Progress").In(Row(3))).Require<Slider>().Value(), 1);
  EXPECT_EQ(TextOf(Selector("Progress/GoalText").In(Row(1))), "/3");

  // An icon that the player has already is worth its dust.
  EXPECT_EQ(Get(Selector("Reward2nd/Icon").In(Row(2))).Require<Image>().Sprite->Name(), "IconCommon/Icon_Dust");
  EXPECT_EQ(TextOf(Selector("Reward2nd/ValueText").In(Row(2))), "20");
  EXPECT_FALSE(Sees(Selector("Reward2nd").In(Row(0))));
  // kCollector1 has a second reward that the player does not own, so it keeps its icon, while row
  // 0 has no second reward at all.
  EXPECT_TRUE(Sees(Selector("Reward2nd/Icon").In(Row(4))));

  // The three captions belong to the three states: completed in row 0, open in row 1 and claimed
  // in row 5. Only the claimed row is covered by its curtain.
  EXPECT_EQ(TextOf(Selector("TakeButton").In(Row(0))), Nls::Str("보상 받기"));
  EXPECT_EQ(TextOf(Selector("TakeButton").In(Row(1))), Nls::Str("미달성"));
  EXPECT_EQ(TextOf(Selector("TakeButton").In(Row(5))), Nls::Str("수령 완료"));
  EXPECT_TRUE(Sees(Selector("Curtain").In(Row(5))));
  EXPECT_FALSE(Sees(Selector("Curtain").In(Row(0))));
}

TEST_F(OfflineAchievementTest, AClaimTurnsTheRowIntoTheNextOfItsChain) {
  const int gems = G::Uc().User->GetGem();
  const int dust = G::Uc().User->Dust;
  Open("AchievementDialog");
  WaitAndTap(Selector("TakeButton").In(Row(0)));
  StepUntil([&] { return TextOf(Selector("Title").In(Row(0))) == NameOf(kGrowingUp2); });
  EXPECT_EQ(G::Uc().User->GetGem(), gems + 20);
  // The progress of 2 carries over to the next of the chain. Its goal is 4, so the row is open
  // again and cannot be claimed.
  EXPECT_EQ(TextOf(Selector("Progress/Text").In(Row(0))), "2");
  EXPECT_EQ(TextOf(Selector("Progress/GoalText").In(Row(0))), "/4");
  EXPECT_EQ(TextOf(Selector("TakeButton").In(Row(0))), Nls::Str("미달성"));

  // The icon that the player had comes as dust.
  WaitAndTap(Selector("TakeButton").In(Row(2)));
  StepUntil([&] { return G::Uc().User->Dust == dust + 20; });
  // The gems of both claims add up: 20 from the first and 80 from this one, beside the 20 dust.
  EXPECT_EQ(G::Uc().User->GetGem(), gems + 20 + 80);
  Wait(1);
  Screenshot("achievements_claimed");

  // kVictor1 stands at 1 of 3, so its button answers with a message and gives nothing.
  WaitAndTap(Selector("TakeButton").In(Row(1)));
  WaitFor(ByText(Nls::Str("조건이 만족되지 않았습니다.")));
  // The end of a chain stays, claimed.
  EXPECT_EQ(TextOf(Selector("Title").In(Row(2))), NameOf(kVictor2));
  WaitAndTap(Selector("TakeButton").In(Row(2)));
  WaitFor(ByText(Nls::Str("이미 보상을 획득하셨습니다.")));

  // Reopened, the rows stay where they were.
  WaitAndTap("AchievementDialog/CloseButton");
  WaitUntilGone("AchievementDialog");
  Open("AchievementDialog");
  EXPECT_EQ(TextOf(Selector("Title").In(Row(0))), NameOf(kGrowingUp2));
}

TEST_F(OfflineAchievementTest, ACardAmongTheRewardsStillTurnsTheRow) {
  ChangeUser([](TrackableUserContext& uc) {
    uc.Achievements.Clear();
    uc.Achievements.Set(kCollector1, {AchievementStateType::Completed, 10});
  });
  const int dust = G::Uc().User->Dust;
  // The second reward is copied before the claim, and the assertion makes sure that the table
  // still has a spell card there. Otherwise the test would no longer cover a card.
  const Goods card = Achievement::Table()[kCollector1].GoodsRewards.at(1);
  ASSERT_EQ(card.Type, GoodsType::SpellCard);
  Open("AchievementDialog");
  WaitAndTap(Selector("TakeButton").In(Row(0)));
  // The next of this chain has the following id, 410009.
  StepUntil([&] { return TextOf(Selector("Title").In(Row(0))) == NameOf(kCollector1 + 1); });
  EXPECT_GE(G::Uc().User->Dust, dust + 50);
  EXPECT_TRUE(UserExtensions::HasSpellCard(G::Uc(), card.Value));
}

class NewOfflinePlayerTest : public GameTest {};

// Only the server opens achievements for a new account.
TEST_F(NewOfflinePlayerTest, StartsWithNoAchievements) {
  StartOffline();
  EXPECT_TRUE(G::Uc().Achievements.IsEmpty());
}

TEST_F(OfflineAchievementTest, NoAchievementsSaySo) {
  ChangeUser([](TrackableUserContext& uc) { uc.Achievements.Clear(); });
  Open("AchievementDialog");
  EXPECT_TRUE(Sees("AchievementDialog/Empty"));
}

class OnlineAchievementTest : public OnlineGameTest {};

TEST_F(OnlineAchievementTest, TheServerDecidesAClaim) {
  StartOnline();
  SettleHome(*this);
  const int gems = G::Uc().User->GetGem();
  Open("AchievementDialog");
  // The same node is used before and after the claim, so the row must be changed in place and not
  // be replaced by a new one.
  Node& first = *Selector("AchievementSlot").Matches().at(0);
  EXPECT_EQ(TextOf(Selector("Title").In(first)), NameOf(kGrowingUp1));

  // Refused, the row stays as it was, and can be tried again.
  Server.RefuseNext<PqClaimAchievement>(ResultCode::LogicFail);
  WaitAndTap(Selector("TakeButton").In(first));
  WaitFor(ByText(Nls::Str(ResultCode::LogicFail)));
  EXPECT_EQ(TextOf(Selector("Title").In(first)), NameOf(kGrowingUp1));
  EXPECT_EQ(G::Uc().User->GetGem(), gems);

  WaitAndTap(Selector("TakeButton").In(first));
  StepUntil([&] { return TextOf(Selector("Title").In(first)) == NameOf(kGrowingUp2); });
  // One request was refused and one accepted. More would mean that the client had repeated a claim
  // on its own.
  EXPECT_THAT(Server.ReceivedOf<PqClaimAchievement>(), SizeIs(2));
  EXPECT_EQ(G::Uc().User->GetGem(), gems + 20);
  // The server's account must hold the same gems as the client shows.
  EXPECT_EQ(Account().Uc.User->GetGem(), gems + 20);
}

}  // namespace
}  // namespace velmor
