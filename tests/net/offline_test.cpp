/*
 * Exercises the offline mode, in which the client applies each request to the local account
 * itself, announces the change by events and writes the account to the preferences. Most tests run
 * an operation and hand it to `Did`, which checks its result, its event and the save together. The
 * others cover refused operations, which must leave the account as it was, and the start of the
 * mode from a good, old, damaged or absent save. The last two prepare campaign and tutorial
 * battles.
 */
#include <set>

#include "core/text/strings.h"
#include "data/rows/campaign.h"
#include "data/rows/chest.h"
#include "data/rows/player_icon.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "engine/system/preferences.h"
#include "model/events/user_events.h"
#include "model/user_extensions.h"
#include "net/net_test.h"
#include "net/offline/local_rules.h"
#include "net/offline/offline_helper.h"
#include "net/requests/families/basic_task_processor.h"
#include "net/requests/families/card_task_processor.h"
#include "net/requests/families/chest_task_processor.h"
#include "net/requests/families/dev_task_processor.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/requests/families/post_task_processor.h"
#include "net/requests/families/shop_task_processor.h"
#include "net/requests/families/social_task_processor.h"
#include "net/requests/families/team_task_processor.h"
#include "net/room/room_events.h"
#include "net/room/room_task_processor.h"
#include "support/data/starter_cards.h"

namespace velmor {
namespace {

using namespace UserExtensions;
using OfflineHelper::StartResult;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr int kRune = 130010;
constexpr int kCommonChest = 10010101;

class OperationTest : public OfflineTest {
 protected:
  // Gives the account enough cards, dust and a locked chest for the operations to work on. The
  // listeners are added after that, so the set-up does not appear in `Seen` under their names.
  OperationTest() {
    Player.Change([](auto& uc) {
      GainChampionCard(uc, kBramble, 10);
      GainSummonerCard(uc, kOrrin, 10, false);
      uc.User.Set(&UserData::Dust, 1000);
      uc.Chests.Set(1, UserChest::CreateLocked(kCommonChest));
    });
    Note<UserDataChangeEvent>("user");
    Note<UserTeamChangeEvent>("team");
    Note<UserSummonerCardChangeEvent>("summoner");
    Note<UserChampionCardChangeEvent>("champion");
    Note<UserSpellCardChangeEvent>("spell");
    Note<UserRuneChangeEvent>("rune");
    Note<UserChestChangeEvent>("chest");
    Note<UserSpecialChestChangeEvent>("special");
    Note<UserShopCardBuyCountChangeEvent>("bought");
    Note<UserShopProductIdHashChangeEvent>("offers");
  }

  // The operation has succeeded at once, has been announced by that event, and is in the save.
  template <class T>
  T Did(const Operation<T>& operation, const char* event,
        std::source_location where = std::source_location::current()) {
    // Makes a failure point at the test's own line, not at this helper.
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), event);
    // Empties the record while checking it, so the next call sees only its own events.
    EXPECT_THAT(std::exchange(Seen, {}), Contains(event));
    // Nothing may be left over in the tracker, or the next operation would announce it again.
    EXPECT_FALSE(Uc.Changed());
    // The save is stored under the user's name, which is read here each time because a rename
    // moves it.
    EXPECT_TRUE(OfflineHelper::LoadFromJson(G::Preferences().GetString("UserData:_" + *Uc.User->Name)) == Uc);
    EXPECT_THAT(Analytics, IsEmpty());
    // No step was made, so an operation that is still running or has failed ends the test here.
    return operation.TakeResult().value();
  }
};

TEST_F(OperationTest, Profile) {
  using namespace BasicTaskProcessor;
  Did(ProcessCompleteTutorial(UserTutorial::InGameTutorialStage1), "user");
  Did(ProcessChangeUserName("Ada"), "user");
  Did(ProcessChangePlayerIconId(140002), "user");
  Did(ProcessChangeLocale(LocaleCode::KR), "user");
  // Only the first stage was completed by hand; the second flag comes from changing the name.
  EXPECT_EQ(Uc.User->Tutorial, UserTutorial::InGameTutorialStage1 | UserTutorial::ChangeUserName);
  // The user's own digest is kept under id 0 here, and it has to follow all three changes.
  const auto digest = G::UserDigestCache().Get(0);
  EXPECT_EQ(std::tie(digest->Name, digest->PlayerIconId, digest->LocaleCode),
            std::tuple("Ada", 140002, LocaleCode::KR));
}

// A screen may answer one change with a request of its own. Offline that change is made while the first one's events
// are still being raised, and must be announced and saved once, like any other.
TEST_F(OperationTest, AChangeMadeByAListenerIsAnnouncedOnceOfItsOwn) {
  std::vector<LocaleCode> announcedLocales;
  bool hasAnswered = false;
  G::EventSystem().RegisterListener<UserTeamChangeEvent>(this, [&] {
    // The exchange lets the listener answer once; without it each further team event would start
    // another request.
    if (!std::exchange(hasAnswered, true)) BasicTaskProcessor::ProcessChangeLocale(LocaleCode::KR);
  });
  G::EventSystem().RegisterListener<UserDataChangeEvent>(this, [&](const UserDataChangeEvent& event) {
    for (const auto& [field, change] : event.UserTracker.ChangeMap) {
      // Fields are told apart by their address, so this picks out the changes of the locale alone.
      if (field == &FieldOf(&UserData::LocaleCode)) announcedLocales.push_back(change.NewValue.As<LocaleCode>());
    }
  });

  const uint8_t teamId = Uc.Teams.Keys().front();
  const Operation<> rename = TeamTaskProcessor::ProcessSetTeamName("Second", teamId);
  // Were the rename still pending when the locale change is announced, \"team\" would appear a
  // second time.
  EXPECT_THAT(Seen, ElementsAre("team", "user"));
  Did(rename, "team");
  EXPECT_THAT(announcedLocales, ElementsAre(LocaleCode::KR));
  EXPECT_EQ(Uc.Teams[teamId].Name, "Second");
}

TEST_F(OperationTest, OnlyAReachedAchievementGivesItsReward) {
  using enum AchievementStateType;
  AllowErrors("has no reward to claim");
  // One that a new account does not hold yet.
  const Achievement& goal = *Achievement::Table().Find([](const Achievement& row) { return row.InitState != Open; });
  EXPECT_FALSE(Finish(BasicTaskProcessor::ProcessClaimAchievement(goal.Id)));
  for (const AchievementStateType state : {None, Lock, Open, Claimed}) {
    // The progress is at the goal each time, so it is the state alone that decides the refusal.
    Player.Change([&](auto& uc) { uc.Achievements.Set(goal.Id, UserAchievement{state, goal.Goal}); });
    const TrackableUserContext before = Uc;
    EXPECT_FALSE(Finish(BasicTaskProcessor::ProcessClaimAchievement(goal.Id))) << EnumName(state);
    EXPECT_TRUE(Uc == before && !Uc.Changed());
  }
  // One message for the achievement that was not held and one for each of the four states.
  EXPECT_THAT(Toasts, AllOf(testing::SizeIs(5), testing::Each(Nls::Str(ResultCode::Fail))));

  Player.Change([&](auto& uc) {
    uc.Achievements.Remove(goal.Id);
    // Opening it with the goal already reached completes it at once, which makes it claimable.
    OpenAchievement(uc, goal.Id, goal.Goal);
  });
  EXPECT_EQ(Did(BasicTaskProcessor::ProcessClaimAchievement(goal.Id), "user").Rewards, goal.GoodsRewards);
}

TEST_F(OperationTest, Cards) {
  using namespace CardTaskProcessor;
  const UserData before = *Uc.User;
  // Taken before the level-ups, because afterwards `NextLevel` would give the row of a higher
  // level.
  const CardLevel &champion = *Uc.ChampionCards[kBramble].NextLevel(),
                  &summoner = *Uc.SummonerCards[kOrrin].NextLevel();
  ProcessLevelUpChampionCard(kBramble);
  // The goods bar is held before the changes are announced and released after them, so it does not
  // jump ahead.
  EXPECT_THAT(Seen, ElementsAre("hold", "user", "champion", "release"));
  Did(ProcessLevelUpSummonerCard(kOrrin), "summoner");
  // The account began with one copy and the set-up added 10, hence 11.
  EXPECT_EQ(Uc.ChampionCards[kBramble].Count, 11 - champion.RequiredCardCount);
  EXPECT_EQ(Uc.SummonerCards[kOrrin].Level, 2);
  EXPECT_EQ(Uc.User->Gold, before.Gold - champion.RequiredGold - summoner.RequiredGold);
  EXPECT_EQ(Uc.User->Exp, champion.GainedUserExp + summoner.GainedUserExp);

  // Cleared so that only the two cards made below are counted as new.
  NewCards.clear();
  Did(ProcessMakeSpellCard(kBallista), "spell");
  Did(ProcessMakeRune(kRune), "rune");
  EXPECT_THAT(NewCards, ElementsAre(kBallista, kRune));
  EXPECT_EQ(Uc.User->Dust, 1000 - SpellCard::Table()[kBallista].DustOnPurchase - Rune::Table()[kRune].DustOnPurchase);
}

TEST_F(OperationTest, Decks) {
  using namespace TeamTaskProcessor;
  const UserTeam deck = GetMainTeam(Uc);
  // Copies the main deck to number 19, so that later edits have a known starting point.
  Did(ProcessAddTeam(19, deck.Name, deck.SummonerCardId, deck.GetSpellCards(), deck.GetChampionCards(),
                     deck.GetRunes()),
      "team");
  Did(ProcessSetTeamName("Rush", 19), "team");
  // Only the flagged part, and a short list empties the slots after it.
  Did(ProcessSetTeam(19, UserTeamDirtyFlag::SpellCard, "Ignored", 0, {120002}, {}, {}), "team");
  UserTeam expected = deck;
  expected.Name = "Rush";
  // One id fills the first slot and clears the rest, while the flags left out keep the name, the
  // summoner and the other cards.
  expected.SetSpellCards(std::array{120002});
  EXPECT_EQ(Uc.Teams[19], expected);

  // With no flag set the operation succeeds without changing anything, so the invalid ids do not
  // matter and no event is raised.
  EXPECT_TRUE(Finish(ProcessSetTeam(19, {}, "Ignored", 1, {1}, {1}, {1})));
  EXPECT_THAT(Seen, IsEmpty());
  Did(ProcessDeleteTeam(19), "team");
  EXPECT_FALSE(Uc.Teams.ContainsKey(19));

  Did(DevTaskProcessor::ProcessDevGainGoods(Goods::SummonerCard(kMaple, 1)), "summoner");
  // A summoner the account did not have before is also remembered for the menu.
  EXPECT_EQ(G::MainContext().GainedSummonerId, kMaple);
  Did(ProcessSetMainSummoner(kMaple), "user");
  // The cached deck digest follows the change of summoner without being requested again.
  EXPECT_EQ(G::UserMainTeamCache().Get(0)->SummonerCardId, kMaple);
}

TEST_F(OperationTest, TheOwnDeckDigestHasALevelForEveryOwnedChampionOfTheDeck) {
  Player.Change([](auto& uc) {
    UserTeam deck = GetMainTeam(uc);
    // Leaves the first slot empty on purpose and fills the second.
    deck.SetChampionCards(std::array{0, kBramble});
    uc.Teams.Set(GetMainTeamId(uc), deck);
  });
  G::UserMainTeamCache().EnsureSelf();
  const auto team = G::UserMainTeamCache().Get(0);
  ASSERT_TRUE(team);
  EXPECT_THAT(team->ChampionCardIds, testing::ElementsAre(0, kBramble, 0));
  // The ids keep their empty slots but the levels do not: one champion in the second of three
  // slots gives three ids and a single level. The two lists therefore cannot be paired by
  // position.
  EXPECT_THAT(team->ChampionCardLevels, testing::ElementsAre(Uc.ChampionCards[kBramble].Level));
}

TEST_F(OperationTest, Chests) {
  using namespace ChestTaskProcessor;
  Did(ProcessUnlockChest(1, true), "chest");
  // The clock stands still, so the time can be compared exactly.
  EXPECT_EQ(Uc.Chests[1].OpenableTime, Clock::ServiceNow().AddSeconds(Chest::Table()[kCommonChest].UnlockTime));
  const int gems = Uc.User->GetGem();
  EXPECT_EQ(Did(ProcessSkipChestOpenProgress(1), "chest").ChestId, kCommonChest);
  // Skipping the wait costs no gems in this mode.
  EXPECT_GE(Uc.User->GetGem(), gems);

  Did(DevTaskProcessor::ProcessDevGainChest(2), "chest");
  // Slot 2 is taken by the chest gained just before, so the same slot cannot be filled again.
  EXPECT_FALSE(Finish(DevTaskProcessor::ProcessDevGainChest(2)));
  Did(ProcessUnlockTutorialChest(2), "chest");
  Did(ProcessOpenTutorialChest(2), "chest");
  // Unlocking and opening the tutorial chest each leave a flag of their own.
  EXPECT_EQ(Uc.User->Tutorial, UserTutorial::GuideForGainUltimateSpell | UserTutorial::UnlockSecondTutorialChest);
  Did(DevTaskProcessor::ProcessDevGainChest(3), "chest");
  Did(ProcessOpenChest(3), "chest");
  // Opening a chest frees its slot, and all three have been opened by now.
  EXPECT_TRUE(Uc.Chests.IsEmpty());

  EXPECT_EQ(Did(ProcessOpenFreeChest(), "special").ChestId, 10020201);
  // The account starts with the full number of free chests, and opening one takes it off by one.
  EXPECT_EQ(GetFreeChestCount(Uc), GameRule::Data().FreeChestCountMax - 1);
  Did(DevTaskProcessor::ProcessDevGainFreeChestCount(), "special");
  EXPECT_EQ(GetFreeChestCount(Uc), GameRule::Data().FreeChestCountMax);

  // Adds points until the operation refuses at the limit. The assertion stops the test if the
  // points pass the limit, which would otherwise loop on.
  while (Finish(DevTaskProcessor::ProcessDevGainHonorChestPoint()))
    ASSERT_LE(Uc.User->HonorChestPoint, GetHonorChestPointMax(Uc));
  EXPECT_EQ(Did(ProcessOpenHonerChest(), "special").ChestId, 10030301);
  // Opening the chest uses up all of the points.
  EXPECT_EQ(Uc.User->HonorChestPoint, 0);
}

TEST_F(OperationTest, Shop) {
  using namespace ShopTaskProcessor;
  const UserData before = *Uc.User;
  const ShopProduct& gold = ShopProduct::Table()[500101];
  Did(ProcessBuyShopProduct(gold), "user");
  Did(ProcessBuyChampionCard(500301, kBramble), "bought");
  Did(ProcessBuySummonerCard(500305, kOrrin), "bought");
  EXPECT_EQ(Uc.User->GetGem(), before.GetGem() - gold.Price);
  // One purchase adds gold and the two card purchases take it away again, so all three show up in
  // a single sum.
  EXPECT_EQ(Uc.User->Gold, before.Gold + gold.Goods->at(0).Value - ShopProduct::Table()[500301].Price -
                               ShopProduct::Table()[500305].Price);
  // The set-up gained 20 of these cards; the other four are what the account began with and what
  // the two purchases added.
  EXPECT_EQ(Uc.ChampionCards[kBramble].Count + Uc.SummonerCards[kOrrin].Count, 24);
  EXPECT_EQ(Uc.ShopProductCardBuyCounts[500301], 1);

  const int gems = Uc.User->GemEvent;
  // A purchase for money reports through callbacks instead of an operation, so `Did` cannot check
  // it. The account changes first, then the purchase is reported, and the exit comes last.
  ProcessBuyCashProduct({500001, {}, [&] { Seen.push_back("purchased"); }, [&] { Seen.push_back("exit"); }});
  EXPECT_THAT(Seen, ElementsAre("user", "purchased", "exit"));
  EXPECT_EQ(Uc.User->GemEvent, gems + ShopProduct::Table()[500001].Goods->at(0).Value);
  EXPECT_EQ(Did(ProcessBuyChest(ShopProduct::Table()[500201], 10010301), "user").ChestId, 10010301);

  Did(ProcessRefreshShop(), "offers");
  // After a refresh the offers are new, so their entries are there again with a count of 0.
  EXPECT_THAT(Uc.ShopProductCardBuyCounts.Values(), testing::Each(0));
}

// However many of its slots could sell a card, the shop offers it once, and a slot with no card left gives way to
// a product of the other kind.
TEST_F(OperationTest, TheShopOffersEachCardOnce) {
  const size_t owned = Uc.SummonerCards.Count() + Uc.ChampionCards.Count();
  const auto slots =
      static_cast<size_t>(GameRule::Data().ShopUpgradePackSlotCount + GameRule::Data().ShopTodayProductSlotCount);
  // With fewer cards than slots, a shop that drew freely would have to repeat some; otherwise the
  // test would prove nothing.
  ASSERT_LT(owned, slots);
  // The offers are drawn at random, so one refresh could come out right by luck.
  for (int refresh = 0; refresh < 20; ++refresh) {
    OfflineHelper::RefreshShop(Uc);
    const std::vector<int> cards = Uc.ShopProductCardProductIdHash.Values();
    EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), cards.size());
    // Each owned card is offered, and with no repeats that means exactly once.
    EXPECT_EQ(cards.size(), owned);
  }
}

// A package that may be bought only once, or a few times, stays bought offline too.
TEST_F(OperationTest, APackageForMoneyIsRecordedAsBought) {
  // 500701 is bought three times, and has to be still on offer before each of them.
  for (const int productId : {500502, 500701, 500701, 500701}) {
    const ShopProduct& product = ShopProduct::Table()[productId];
    ASSERT_EQ(CheckBuyProductCondition(Uc, product), ResultCode::Ok) << productId;
    // The callbacks are left empty, which the purchase has to accept.
    ShopTaskProcessor::ProcessBuyCashProduct({productId, {}, {}, {}});
  }
  // One purchase is the limit for 500502, while 500701 reaches its own with the third.
  EXPECT_EQ(CheckBuyProductCondition(Uc, ShopProduct::Table()[500502]), ResultCode::PaymentInvalidProduct);
  EXPECT_EQ(Uc.SpecialProducts[500701].BuyCount, 3);
  EXPECT_EQ(CheckBuyProductCondition(Uc, ShopProduct::Table()[500701]), ResultCode::PaymentInvalidProduct);
  EXPECT_TRUE(OfflineHelper::LoadFromJson(G::Preferences().GetString("UserData:_" + *Uc.User->Name)) == Uc);
}

TEST_F(OperationTest, TheShopLeavesOutWhatItCannotFill) {
  // Asks for 18 slots, more than the account's cards can fill.
  Data.Rule(R"({"ShopUpgradePackSlotCount": 9, "ShopTodayProductSlotCount": 9})");
  // With this summoner switched off there is none left to sell, so the shop can offer champions
  // only, one slot for each that is owned.
  Data.Row<SummonerCard>(kOrrin).IsEnable = false;
  Did(ShopTaskProcessor::ProcessRefreshShop(), "offers");
  const std::set<int> championProducts = {500301, 500302, 500303, 500304, 500402};
  EXPECT_EQ(Uc.ShopProductCardProductIdHash.Count(), Uc.ChampionCards.Count());
  for (const int productId : Uc.ShopProductCardProductIdHash.Keys()) EXPECT_TRUE(championProducts.contains(productId));
  for (const int cardId : Uc.ShopProductCardProductIdHash.Values()) EXPECT_TRUE(HasChampionCard(Uc, cardId));
}

TEST_F(OperationTest, ProgressSetsTheMenusFlagsAndEventsKnowTheOldValues) {
  using namespace DevTaskProcessor;
  std::vector<int> oldLevels;
  // The event carries the values from before the change: the level has already gone up when it is
  // raised, yet the listener reads 1.
  G::EventSystem().RegisterListener<UserDataChangeEvent>(
      this, [&](const UserDataChangeEvent& event) { oldLevels.push_back(event.UserContextSnapshot.Level); });
  Did(ProcessDevGainExp(1'000'000), "user");
  EXPECT_THAT(oldLevels, ElementsAre(1));
  EXPECT_TRUE(G::MainContext().LevelUp && !G::MainContext().TierLevelUp);
  // Reaching the new level also turns on the badge of the guild menu.
  EXPECT_EQ(GuildBadge, true);
  Did(ProcessDevIncreaseRating(3000), "user");
  EXPECT_TRUE(G::MainContext().TierLevelUp);
  // Both values are at their limits, so adding 1 is refused. The second request is made only
  // because the first one fails.
  EXPECT_FALSE(Finish(ProcessDevGainExp(1)) || Finish(ProcessDevIncreaseRating(1)));

  Did(ProcessDevGainAllItems(), "champion");
  // A card that the account already had is not reported as new, though it was granted along with
  // the rest.
  EXPECT_THAT(NewCards, AllOf(Contains(110006), Not(Contains(kBramble))));
  // The spell card came with all the items, and a second one cannot be gained.
  ExpectError("Gain Goods Failed.");
  EXPECT_FALSE(Finish(ProcessDevGainGoods(Goods::SpellCard(kBallista))));
}

TEST_F(OperationTest, AGoodsGrantAnnouncesItsOwnChangesAlone) {
  // Changes the account directly, so the change stays in the tracker without being announced.
  Uc.Chests.Set(5, UserChest::CreateLocked(kCommonChest));
  ASSERT_TRUE(Uc.Changed());
  const auto grant = DevTaskProcessor::ProcessDevGainGoods(Goods::SummonerCard(kMaple, 1));
  EXPECT_THAT(Seen, Not(Contains("chest")));
  // The older change is not announced with the grant, but `Did` also finds the tracker empty and
  // the save complete with it.
  Did(grant, "summoner");
}

TEST_F(OperationTest, SkippingTheTutorialRewardsEachStageOnce) {
  using enum UserTutorial;
  int gold = Uc.User->Gold;
  // One callback for each stage that it completes.
  int completions = 0;
  const auto count = [&] { ++completions; };
  // Changing the name is a tutorial flag but not a stage that can be skipped, so it fails without
  // a callback.
  EXPECT_FALSE(Finish(DevTaskProcessor::ProcessDevSkipTutorial(ChangeUserName, count)));
  EXPECT_EQ(completions, 0);
  Did(DevTaskProcessor::ProcessDevSkipTutorial(InGameTutorialStage3, count), "user");
  // Skipping to the third stage completes the two before it as well: the flags 1, 2 and 4 make 7.
  EXPECT_EQ(int(Uc.User->Tutorial), 7);
  EXPECT_EQ(completions, 3);

  Did(DevTaskProcessor::ProcessDevSkipTutorial(DevInGameTutorialAll, count), "chest");
  // Only one stage was left, so the count goes from 3 to 4 and not up by all of them again.
  EXPECT_EQ(completions, 4);
  // Adds up each stage's gold once; a stage rewarded twice would leave the account with more.
  for (const auto stage : {InGameTutorialStage1, InGameTutorialStage2, InGameTutorialStage3, InGameTutorialStage6}) {
    gold += LocalRules::FindTutorialDeck(stage)->RewardGold;
  }
  EXPECT_EQ(Uc.User->Gold, gold);
  EXPECT_EQ(Uc.User->TierRating, TutorialDeck::SumOfRewardTierRating());
  EXPECT_EQ(Uc.User->HighestTierRating, Uc.User->TierRating);

  Did(DevTaskProcessor::ProcessDevSkipTutorial(TutorialAll), "champion");
  // With everything completed the request still succeeds, but changes and announces nothing.
  EXPECT_TRUE(Finish(DevTaskProcessor::ProcessDevSkipTutorial(TutorialAll)));
  EXPECT_THAT(Seen, IsEmpty());
}

TEST_F(OperationTest, WhatNeedsAServerIsRefusedOrIgnored) {
  EXPECT_FALSE(Finish(BasicTaskProcessor::ProcessGetUserDigest(1)) ||
               Finish(GuildTaskProcessor::ProcessGainDonationCard(1)));
  // These two fail silently, because the screens make such requests on their own.
  EXPECT_THAT(Toasts, IsEmpty());
  // Each `||` goes on only when the request before it failed, so all four run, in the order in
  // which the messages are expected.
  EXPECT_FALSE(
      Finish(BasicTaskProcessor::ProcessClaimQuestReward(1)) || Finish(RankTaskProcessor::ProcessGetRankUsers()) ||
      Finish(PostTaskProcessor::ProcessTakePost({1}, true)) || Finish(RoomTaskProcessor::ProcessCancelMatch()));
  const std::string refusal = Nls::Str("오프라인 모드에서는 이용할 수 없습니다.");
  // Cancelling a match does not reach the general refusal and shows a failed sending instead.
  EXPECT_THAT(Toasts, ElementsAre(refusal, refusal, refusal, Nls::Str(ResultCode::ClientSendFail)));
  EXPECT_THAT(Seen, IsEmpty());
}

TEST_F(OperationTest, WhatIsNotThereFailsAndChangesNothing) {
  AllowErrors();
  const TrackableUserContext before = Uc;
  EXPECT_FALSE(Finish(ChestTaskProcessor::ProcessOpenChest(4)));
  EXPECT_FALSE(Finish(ChestTaskProcessor::ProcessUnlockChest(4, false)));
  EXPECT_FALSE(Finish(CardTaskProcessor::ProcessLevelUpChampionCard(110006)));
  EXPECT_FALSE(Finish(TeamTaskProcessor::ProcessDeleteTeam(99)));
  // This one has been paid for by the time it turns out to be faulty.
  EXPECT_FALSE(Finish(ShopTaskProcessor::ProcessBuyShopProduct(
      {.PaymentType = PaymentType::Gold, .Price = 5, .Goods = std::vector{Goods::Chest(1)}})));
  // Each of the five requests shows its own message.
  EXPECT_THAT(Toasts, AllOf(testing::SizeIs(5), testing::Each(Nls::Str(ResultCode::Fail))));
  // The faulty purchase holds the goods bar before it fails, and has to release it even so; the
  // four before it raise nothing.
  EXPECT_THAT(Seen, ElementsAre("hold", "release"));
  // The 5 gold already taken has to be given back, and the tracker must not remember the attempt.
  EXPECT_TRUE(Uc == before && !Uc.Changed());
}

TEST_F(OfflineTest, ResumesTheUserWhoWasSavedLast) {
  // Renaming moves the save to the new name, so the start below has to find the last user and not
  // the one named \"Offline\".
  BasicTaskProcessor::ProcessChangeUserName("Ada");
  const TrackableUserContext saved = Uc;
  // Drops the account in memory, as a restart would, so what follows can come only from the save.
  G::Player().ApplyUserContextSnapshot(std::nullopt);
  EXPECT_EQ(OfflineHelper::Init("Offline"), StartResult::Resumed);
  // The loaded account needs a tracker of its own, or later changes would go unnoticed.
  EXPECT_TRUE(G::Uc() == saved && G::Uc().Tracker());

  // One saved with the worn icon only gets the other default icons.
  const PlayerIcon& other = *PlayerIcon::Table().Find([&](const PlayerIcon& row) {
    return row.IconType == PlayerIconType::Default && row.Id != Uc.User->PlayerIconId;
  });
  // Leaves a save without any icons, in which only the user's current icon id is known.
  Player.Change([&](auto& uc) { uc.PlayerIcons.Clear(); });
  G::Player().ApplyUserContextSnapshot(std::nullopt);
  EXPECT_EQ(OfflineHelper::Init("Offline"), StartResult::Resumed);
  EXPECT_TRUE(HasPlayerIcon(G::Uc(), other.Id) && HasPlayerIcon(G::Uc(), G::Uc().User->PlayerIconId));

  // Outside the offline mode the start does nothing with the save and says so.
  G::Session().OfflineMode = false;
  EXPECT_EQ(OfflineHelper::Init("Offline"), StartResult::NotOffline);
}

// The save writes an empty text and leaves out one that is not there. A save from before they were told apart has no
// member for an empty text either, so that reads as none.
TEST_F(OfflineTest, TheSaveKeepsNoneAndEmptyTextsApart) {
  Player.Change([](auto& uc) {
    uc.User.Set(&UserData::RegisterCountry, "");
    uc.User.Set(&UserData::Tag, std::nullopt);
  });
  const std::string saved = G::Preferences().GetString("UserData:_Offline");
  // The empty text has a member in the save, the absent one has none.
  EXPECT_THAT(saved, AllOf(HasSubstr(R"("RegisterCountry":"")"), Not(HasSubstr(R"("Tag")"))));
  G::Player().ApplyUserContextSnapshot(std::nullopt);
  EXPECT_EQ(OfflineHelper::Init("Offline"), StartResult::Resumed);
  EXPECT_EQ(std::tie(G::Uc().User->Name, G::Uc().User->RegisterCountry, G::Uc().User->Tag),
            std::tuple("Offline", "", std::nullopt));

  // Cuts the member out to make a save of the older kind, which then reads as no text.
  G::Preferences().SetString("UserData:_Offline", ReplaceAll(saved, R"("RegisterCountry":"",)", ""));
  G::Player().ApplyUserContextSnapshot(std::nullopt);
  EXPECT_EQ(OfflineHelper::Init("Offline"), StartResult::Resumed);
  EXPECT_EQ(G::Uc().User->RegisterCountry, std::nullopt);
}

TEST_F(OfflineTest, KeepsADamagedSaveAside) {
  // The first text breaks off and cannot be parsed; the second is valid JSON but holds no user.
  // Both are replaced by a new account with the starter deck.
  for (const char* text : {"{\"User\": [", "{}"}) {
    G::Preferences().SetString("UserData:_Offline", text);
    EXPECT_EQ(OfflineHelper::Init("Offline"), StartResult::Replaced);
    EXPECT_EQ(GetMainTeam(G::Uc()).SummonerCardId, kOrrin);
  }
  // The copy set aside is still the first text: the empty object that came after it did not
  // overwrite it.
  EXPECT_EQ(G::Preferences().GetString("DamagedUserData:_Offline"), "{\"User\": [");
  G::Preferences().DeleteAll();
  // With the preferences emptied there is nothing to resume or set aside, so the account counts as
  // newly created.
  EXPECT_EQ(OfflineHelper::Init("Other"), StartResult::Created);
}

TEST_F(OfflineTest, PreparesACampaignStageWithFreshIds) {
  const Campaign& stage = *Campaign::Table().begin();
  // A reference, so it shows the result of each preparation below without being fetched again.
  const GameContext& context = G::GameContext();
  OfflineHelper::PrepareCampaign(stage.Id, "Meadow", GameModeType::Campaign);
  EXPECT_TRUE(context.IsMaster() && context.PlayAlone && context.MyTeamSide == TeamSide::PlayerLeft);
  EXPECT_EQ(context.TeamDatas.at(1).Nickname, stage.Name);
  EXPECT_EQ(context.TeamDatas[1].SummonerCardInfo->GuardTowerObjIds, (std::vector{7, 8}));

  // This rule moves the player to the right side, which is otherwise the opponent's.
  Data.Rule(R"({"UseRightPlayerModeForOfflineCampainTest": true})");
  OfflineHelper::PrepareCampaign(stage.Id, "Meadow", GameModeType::Campaign);
  // The player's data stays first in the list on either side; the side and the base index change
  // with the rule.
  const PlayerTeamData mine = context.TeamDatas.at(0);
  EXPECT_EQ(std::tie(mine.Side, mine.BaseObjectSettingIndex, mine.SummonerCardInfo->TeamObjId),
            std::tuple(TeamSide::PlayerRight, 1, 9));
  EXPECT_ANY_THROW(OfflineHelper::PrepareCampaign(1, "Nowhere", GameModeType::Campaign));
  // The unknown stage fails before anything is written, so the map is still the one prepared
  // earlier.
  EXPECT_EQ(context.MapObjectName, "Meadow");
}

TEST_F(OfflineTest, OnlyATutorialVictoryBringsItsCardsAndChest) {
  std::vector<GameResult> results;
  G::EventSystem().RegisterListener<GameResultReceivedEvent>(
      this, [&](auto& event) { results.push_back(event.Message.Result); });
  BasicTaskProcessor::ProcessCompleteTutorial(UserTutorial::InGameTutorialStage1);
  const TutorialDeck& stage = *LocalRules::FindTutorialDeck(UserTutorial::InGameTutorialStage2);
  OfflineHelper::PrepareTutorial(stage.Id, stage.MapTemplateName, GameModeType::Tutorial);
  EXPECT_EQ(G::GameContext().IsOneGuardTowerMode, stage.IsOneTowerMap);

  // The same message is sent twice with a different winner. The player is on the left, so a win
  // for the right is a defeat.
  RbFinishGame finish;
  finish.WinnerSide = TeamSide::PlayerRight;
  G::BattleRoom().Offline.Finished(finish);
  // The defeat is reported as a result but brings no chest.
  EXPECT_TRUE(Uc.Chests.IsEmpty());
  finish.WinnerSide = TeamSide::PlayerLeft;
  G::BattleRoom().Offline.Finished(finish);
  EXPECT_THAT(results, ElementsAre(GameResult::Defeat, GameResult::Victory));
  EXPECT_TRUE(IsTutorialCompleted(Uc, stage.TutorialType) && HasSpellCard(Uc, stage.UnlockSpellCardIds.at(0)));
  // The reward goes into the first slot, which is free because a new account has no chests.
  EXPECT_EQ(Uc.Chests[1].ChestId, stage.RewardChestId);
}

}  // namespace
}  // namespace velmor
