/*
 * Puts the account rules through their edges: tier ratings, arena offers, tutorial flags,
 * achievements, prices, shop limits and mail. Each test changes the fixture's account through the
 * rule functions, or plants a record directly, and then reads the same account back. Time stands
 * still until `Wait` moves it, so end times are compared to the exact tick. Changed table rows
 * belong to the fixture and last for one test.
 */
#include "model_test.h"

namespace velmor::UserExtensions {
namespace {

using ProgressRules = ModelTest;
using testing::ElementsAre;
using enum ResultCode;
using State = AchievementStateType;

const ShopProduct& Product(int id) { return ShopProduct::Table()[id]; }

TEST_F(ProgressRules, AHigherTierOffersItsProductOnce) {
  DevAddRating(uc, 500);
  // Reaching the tier puts the product on offer for 48 hours and sets, separately, a nine-day time
  // for the next arena product.
  EXPECT_EQ(uc.ArenaProducts[500004], Now().AddHours(48).Ticks);
  EXPECT_EQ(uc.ProductReappearTime["ArenaProduct"], Now().AddDays(9).Ticks);
  // 500 + INT_MAX does not fit an int, so the sum has to be limited and not wrapped; the rating
  // stops at 32767, the top of its int16_t.
  DevAddRating(uc, INT_MAX);
  EXPECT_EQ(std::pair(uc.User->TierRating, uc.User->TierLevel), std::pair(int16_t{32767}, uint8_t{3}));

  // The fall takes the tier back to 1, but the highest rating stays, and the runes that were
  // unlocked on the way up stay unlocked.
  DevAddRating(uc, INT_MIN);
  EXPECT_EQ(uc.User->TierLevel, 1);
  EXPECT_EQ(uc.User->HighestTierRating, 32767);
  EXPECT_TRUE(IsRuneContentsUnlocked(uc));

  uc.ArenaProducts.Clear();
  MarkArenaProductBuy(uc, 500090);
  // Climbing to tier 2 a second time offers nothing, although the list was emptied and the product
  // marked as bought is 500090, not 500004.
  SetTierLevel(uc, 2);
  EXPECT_TRUE(uc.ArenaProducts.IsEmpty());
  EXPECT_EQ(CheckGainShopProduct(uc, Product(500004)), PaymentInvalidProduct);
}

// Moves on by one tick each time it is read.
class TickingTimeSource : public ManualTimeSource {
 public:
  using ManualTimeSource::ManualTimeSource;
  // The count goes up after it is used, so the first read adds 0 ticks, the second 1 and the third
  // 2.
  DateTime UtcNow() const override { return ManualTimeSource::UtcNow() + TimeSpan{_reads++}; }

 private:
  mutable int64_t _reads = 0;
};

TEST_F(ProgressRules, AnArenaOfferTakesEachOfItsTimesFromTheClock) {
  Service<TickingTimeSource, TimeSource> ticking{DateTime::FromCalendar(2024, 3, 1, 23, 50)};
  // This is read number 0. SetTierLevel then makes reads 1 and 2, which is why the two expected
  // times start one and two ticks later. Calling `Now()` in the expectations would itself move the
  // clock on.
  const DateTime start = Clock::ServiceNow();
  SetTierLevel(uc, 2);
  EXPECT_EQ(uc.ArenaProducts[500004], (start + TimeSpan{1}).AddHours(48).Ticks);
  EXPECT_EQ(uc.ProductReappearTime["ArenaProduct"], (start + TimeSpan{2}).AddDays(9).Ticks);
}

TEST_F(ProgressRules, TutorialStepsAndDonationTimes) {
  MarkTutorialCompleted(uc, UserTutorial::UnlockSecondTutorialChest);
  // The combined flag counts as completed when both of its steps are, not when one of them is.
  EXPECT_FALSE(IsTutorialCompleted(uc, UserTutorial::DevOpenTutorialChestAll));
  MarkTutorialCompleted(uc, UserTutorial::OpenSecondTutorialChest);
  EXPECT_TRUE(IsTutorialCompleted(uc, UserTutorial::DevOpenTutorialChestAll));

  uc.User.Set(&UserData::LastDonationRequestTime, Now());
  // One tick short of 7.5 hours is still too early; at exactly 7.5 hours the request is allowed.
  Wait(TimeSpan::FromHours(7.5) - TimeSpan{1});
  EXPECT_FALSE(CheckCanRequestDonation(uc));
  Wait(TimeSpan{1});
  EXPECT_TRUE(CheckCanRequestDonation(uc));
}

TEST_F(ProgressRules, OnlyTheFirstAchievementOfATypeFollowsTheAccount) {
  for (const int id : {410011, 410012, 410031}) OpenAchievementForNewAchievement(uc, id);
  // 410011 follows the account to 3 and is completed, while 410012 stays open at 1.
  GainExp(uc, 30);
  UnlockSpellCard(uc, 120065);
  EXPECT_THAT(uc.Achievements.Values(),
              ElementsAre(UserAchievement{State::Completed, 3}, UserAchievement{State::Open, 1},
                          UserAchievement{State::Completed, 3}));
  EXPECT_EQ(GetClaimableAchievementCount(uc), 2);

  uc.User.Set(&UserData::RegisterTime, Now());
  // The day of registration already counts as 1. The progress is then the number of full days but
  // at least 1, so 0, 1 and 2 days give 1, 1 and 2.
  for (const int days : {1, 1, 2}) {
    EXPECT_EQ(GetCurrentAchievementProgress(uc, AchievementType::RegisteTime), days);
    Wait(TimeSpan::FromDays(1));
  }
}

TEST_F(ProgressRules, AnEventCountsForTheFirstFitAndAWinForAll) {
  for (const int id : {410021, 410022, 410023, 410001, 410003}) OpenAchievement(uc, id, -3);
  // Three opened records could take this event, but one event feeds one of them: 410022 gets the
  // 2, and 410021 and 410023 stay at 0.
  CumulativeAchievement(uc, AchievementType::GiveCount, 2, 3);
  CumulativeAchievement(uc, AchievementType::PvpWinCount, 60, 0);
  // Wins reach both win achievements. The first event brings each to 60; this one takes 410001 to
  // 61, while 410003 stays at 60.
  CumulativeAchievement(uc, AchievementType::PvpWinCount, 1, 0);
  std::vector<int> progress;
  // The records come out in the order they were opened, not by id, so the two win achievements are
  // last.
  for (const auto& [id, record] : uc.Achievements) progress.push_back(record.Progress);
  EXPECT_THAT(progress, ElementsAre(0, 2, 0, 61, 60));
}

// A record made below 0 starts at 0, and one that came stored below 0 counts on from 0.
TEST_F(ProgressRules, AProgressBelowZeroStartsFromZero) {
  EXPECT_EQ((UserAchievement{State::Open, -5}).Progress, 0);
  UserAchievement stored;
  stored.State = State::Open;
  // Assigning the field goes round the constructor that raises a negative progress to 0, as a
  // loaded record might.
  stored.Progress = -5;
  EXPECT_EQ(stored.Clone(), (UserAchievement{State::Open, 0}));
  uc.Achievements.Set(410001, stored);
  // Counting starts from 0 and gives 2; adding to the stored -5 would give -3.
  CumulativeAchievement(uc, AchievementType::PvpWinCount, 2, 0);
  EXPECT_EQ(uc.Achievements[410001], (UserAchievement{State::Open, 2}));
}

TEST_F(ProgressRules, AClaimPaysAndHandsItsProgressOn) {
  EXPECT_FALSE(ClaimAchievement(uc, 410001));
  OpenAchievement(uc, 410001, 7);
  const auto claimed = ClaimAchievement(uc, 410001);
  EXPECT_THAT(claimed->Rewards, ElementsAre(Goods::Gold(50)));
  // The spell card is listed apart from the rewards because it is turned into dust, the 5 in the
  // change text below.
  EXPECT_THAT(claimed->GrindedRewards, ElementsAre(Goods::SpellCard(120002)));
  // 410001 was opened and claimed since the tracker was last empty, so its coming and going cancel
  // out and only its successor shows.
  EXPECT_EQ(TakeChanges(),
            "{ User:{ Gold:100->150, Dust:0->5 }, Achievements:{ +410002:GameCommon.Model.UserAchievement } }");
  // The successor inherits the progress of 7, which is enough to complete it at once.
  EXPECT_EQ(uc.Achievements[410002], (UserAchievement{State::Completed, 7}));

  OpenAchievementAndRemoveLastClaimedOne(uc, 410003);
  EXPECT_TRUE(CheckNextAchievementContatins(uc, 410001));
  ClaimAchievement(uc, 410003);
  // The claim of 410001 put the next achievement in its place; here a claimed record stays behind,
  // still at 7.
  EXPECT_THAT(uc.Achievements.Values(), ElementsAre(UserAchievement{State::Claimed, 7}));

  // Now 410001 leads to 410002 and back again. The search along the chain has to end in such a
  // loop and answer no.
  data.Row<Achievement>(410002).NextAchievementId = 410001;
  EXPECT_FALSE(CheckNextAchievementContatins(uc, 410001));
}

TEST_F(ProgressRules, PricesAreCutDownLikeTheServers) {
  EXPECT_EQ(GetShopProductPrice(uc, Product(500002)), 90);
  data.Row<ShopProduct>(500002).FestivalType = ShopProductFestivalType::DiscountRate;
  data.Festivals(
      R"([{"Id": 1, "Name": "Sale", "Type": "ShopProduct", "StartTime": "2024-01-01", "EndTime": "2025-01-01",
                      "Countries": ["Etc"], "ProductId": 500002, "DiscountRate": 0.3}])");
  // Seven tenths of 90 would be 63. The result falls just short of that and is cut down, not
  // rounded, to 62.
  EXPECT_EQ(GetShopProductPrice(uc, Product(500002)), 62);
  SetTierLevel(uc, 3);
  EXPECT_EQ(CheckBuyProductCondition(uc, Product(500002)), PaymentInvalidProduct);
}

TEST_F(ProgressRules, TheBalanceIsCheckedBeforeTheSale) {
  EXPECT_EQ(CheckBuyProductCondition(uc, Product(500001)), Ok);
  data.Row<ShopProduct>(500001).OnSale = false;
  EXPECT_EQ(CheckBuyProductCondition(uc, Product(500001)), NotOnSale);
  // The product is still off sale, yet the answer changes to the missing gem: the balance is
  // looked at first. The account began with exactly the price, since one gem less is too few.
  SpendGem(uc, 1);
  EXPECT_EQ(CheckBuyProductCondition(uc, Product(500001)), NotEnoughGem);

  EXPECT_EQ(CheckBuyProductCondition(uc, Product(500006)), Ok);
  uc.SpecialProducts.Add(500006, {});
  EXPECT_EQ(CheckBuyProductCondition(uc, Product(500006)), DailyProductAllReceipt);
}

TEST_F(ProgressRules, ACardProductMustBeAmongTodaysAndUnbought) {
  const Goods card = Goods::ChampionCard(110003, 1);
  EXPECT_EQ(CheckGainShopProduct(uc, Product(500003), card), NotOnSale);
  // A count of 0 means that the card is on offer today and not bought yet; with no entry it is not
  // on sale.
  uc.ShopProductCardBuyCounts.Set(500003, 0);
  EXPECT_EQ(CheckGainShopProduct(uc, Product(500003), card), Ok);
  EXPECT_EQ(CheckGainShopProduct(uc, Product(500003)), GainFailedInvalidGoods);
  uc.ShopProductCardBuyCounts.Set(500003, 1);
  EXPECT_EQ(CheckGainShopProduct(uc, Product(500003), card), ChampionCardBuyLimitExceed);
}

TEST_F(ProgressRules, EachPurchaseOfAnEventProductHasItsOwnBonus) {
  for (int16_t bought = 0; const ResultCode result : {Ok, GainFailedAlreadyHasRune, Ok, Ok, PaymentInvalidProduct}) {
    // The count set here runs from 0 to 4. It has already gone up when a failure prints `bought`,
    // so the message shows one more than was tested.
    uc.SpecialProducts.Set(500005, {.BuyCount = bought++});
    EXPECT_EQ(CheckGainShopProduct(uc, Product(500005)), result) << bought;
  }
}

TEST_F(ProgressRules, TheShopCountsCalendarDays) {
  EXPECT_TRUE(CanPurchaseProduct(uc, Product(500005)));
  uc.SpecialProducts.Set(500005, {.PurchaseTime = Now()});
  uc.User.Set(&UserData::LastShopRefreshTime, Now());
  // From 23:50, 310 minutes lead to 05:00 on the next date. That is a day off the cooldown after
  // little more than five hours, but the shop refresh opens one tick after 05:00.
  Wait(TimeSpan::FromMinutes(310));
  EXPECT_EQ(GetPurchaseRemainCoolTimeDays(uc, Product(500005)), 6);
  EXPECT_EQ(CheckRefreshShopTime(uc), Fail);
  Wait(TimeSpan{1});
  EXPECT_EQ(CheckRefreshShopTime(uc), Ok);
}

TEST_F(ProgressRules, AFullMailboxRefusesOnlyPlayers) {
  const DateTime earlier = Now().AddDays(-2);
  GainPost(uc, UserPost::Create(5, PostType::Mail, "Hello", {}));
  GainPost(uc, UserPost::Create(5, PostType::Gift, std::nullopt, earlier, Goods::Gold(40)));
  EXPECT_FALSE(GainPost(uc, UserPost::Create(5, PostType::Mail, "Again", {})).IsAccepted);
  // This post is taken although the mailbox is full. Its id is 4 because the refused one used up
  // 3.
  EXPECT_EQ(GainPost(uc, {.ExpireTime = earlier}).PostId, 4);

  EXPECT_THAT(uc.Posts.Keys(), ElementsAre(1, 2, 4));
  EXPECT_EQ(uc.Posts[1].ExpireTime, Now().AddDays(30));
  // `earlier` lies two days back, so five days from now is seven days after it. The mail without a
  // time gets 30 days from now.
  EXPECT_EQ(uc.Posts[2].ExpireTime, Now().AddDays(5));
  EXPECT_EQ(uc.Posts[4].ExpireTime, earlier);
  EXPECT_EQ(uc.Posts[1].GetGoodsAmount(), "n/a");
  EXPECT_EQ(uc.Posts[2].GetGoodsAmount(), "40");
}

}  // namespace
}  // namespace velmor::UserExtensions
