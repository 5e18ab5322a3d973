/*
 * Checks the rules that change a player's account: what may be gained, how caps, levels and
 * duplicates are treated, and how cards, decks, runes and chests behave. A test calls rules on the
 * fixture's `uc` and reads either the account or `TakeChanges()`, which prints what was recorded
 * since the last call and starts the record anew. The expected numbers rest on the fixture's
 * account and data rows, such as 100 gold and 50 event gems at the start, so a change there moves
 * them. Tests with timers move the clock by `Wait`.
 */
#include "data/rows/chest.h"
#include "model_test.h"

namespace velmor::UserExtensions {
namespace {

using GoodsRules = ModelTest;
using testing::ElementsAre;
using enum ResultCode;

TEST_F(GoodsRules, ChecksWhatMayBeGained) {
  // Pairs of cases sit on both sides of a cap: with 100 gold and a cap of 1000, 900 more fits and
  // 901 does not. `INT_MAX` would overflow if it were simply added to what is there. `GemCash` is
  // no goods to gain directly; gems come as `Gem`.
  const std::pair<Goods, ResultCode> cases[] = {
      {Goods::Gold(900), Ok},
      {Goods::Gold(901), GainFailedMaxGold},
      {Goods::Gold(INT_MAX), GainFailedMaxGold},
      {Goods::Gold(-5), GainFailedNegativeValue},
      {Goods::Gem(101), GainFailedMaxGem},
      {Goods::Dust(101), GainFailedMaxDust},
      {Goods::SummonerCard(100001, 9), Ok},
      {Goods::SummonerCard(100001, 10), GainFailedMaxSummonerCard},
      {Goods::SummonerCard(100002, 1), GainFailedInvalidGoods},
      {Goods::ChampionCard(110001, INT_MAX), GainFailedMaxChampionCard},
      {Goods::ChampionCard(110003, -1), GainFailedNegativeValue},
      {Goods::SpellCard(120002), GainFailedAlreadyHasSpellCard},
      {Goods::SpellCard(120099), GainFailedInvalidGoods},
      {Goods::Rune(130001), GainFailedAlreadyHasRune},
      {Goods::PlayerIcon(140001), GainFailedAlreadyHasPlayerIcon},
      {Goods::PlayerIcon(140002), Ok},
      {{GoodsType::GemCash, 1}, GainFailedInvalidGoods},
  };
  for (const auto& [goods, result] : cases) EXPECT_EQ(CheckGainGoods(uc, goods), result) << goods.ToString();
}

TEST_F(GoodsRules, CurrenciesStopAtTheirCapsAndBoughtGemsGoFirst) {
  GainGoods(uc, Goods::Gold(INT_MAX));
  // Bought gems count towards the shared cap of 150, so with 50 there only 100 of the 120 are
  // added.
  GainGoods(uc, Goods::Gem(120), true);
  EXPECT_EQ(TakeChanges(), "{ User:{ Gold:100->1000, GemCash:0->100 } }");
  SpendGem(uc, 30);
  EXPECT_EQ(TakeChanges(), "{ User:{ GemCash:100->70 } }");
  // The 70 bought gems left go first, and the other 10 come from the event gems.
  SpendGem(uc, 80);
  EXPECT_EQ(TakeChanges(), "{ User:{ GemCash:70->0, GemEvent:50->40 } }");
  EXPECT_THROW(GainGoods(uc, Goods{GoodsType::GemEvent, 1}), std::out_of_range);
}

TEST_F(GoodsRules, ARewardOverItsCapIsLostAndDuplicatesBecomeDust) {
  // 901 gold would pass the cap, so the whole reward is dropped, where `GainGoods` would have
  // filled up to 1000. The second list holds goods already owned, which together give 12 dust.
  ApplyRewards(uc, std::array{Goods::Gold(901), Goods::Gem(1)},
               std::array{Goods::SpellCard(120002), Goods::Rune(130001)});
  EXPECT_EQ(TakeChanges(), "{ User:{ GemEvent:50->51, Dust:0->12 } }");
}

TEST_F(GoodsRules, FlagsAreWrittenOnlyWhenTheyChange) {
  // None of these three changes a flag: 130002 is not owned, 130001 already is, and 130000 lies
  // below the first rune id.
  LockRune(uc, 130002);
  UnlockRune(uc, 130001);
  UnlockRune(uc, 130000);
  EXPECT_FALSE(uc.Changed());
  // Flags are packed 64 to a word, counted from id 700001. 700065 is thus bit 0 of word 1, value
  // 1, and 700064 is bit 63 of word 0, value 9223372036854775808. Locking the only rune leaves its
  // word at 0 instead of removing it.
  MarkCampaignCleared(uc, 700065);
  MarkCampaignCleared(uc, 700064);
  LockRune(uc, 130001);
  EXPECT_EQ(TakeChanges(), "{ Runes:{ =0:1->0 }, CampaignStates:{ +1:1, +0:9223372036854775808 } }");
  EXPECT_THAT(GetFlaggedIds(uc.CampaignStates, EidHelper::Category::Campaign), ElementsAre(700064, 700065));
}

TEST_F(GoodsRules, ExperienceClimbsSeveralLevelsAndStopsAtTheTop) {
  GainExp(uc, 35);
  EXPECT_EQ(TakeChanges(), "{ User:{ Level:1->3, Exp:0->35 } }");
  // The sum must neither wrap nor pass the top: experience stops at 100 on level 4, and the
  // further 5 add nothing.
  GainExp(uc, INT_MAX);
  GainExp(uc, 5);
  EXPECT_EQ(TakeChanges(), "{ User:{ Level:3->4, Exp:35->100 } }");
}

TEST_F(GoodsRules, CardsKnowTheirGradeAndUpgrade) {
  // Grades are given by level ranges: 2 and 3 share grade 2, and from 16 on the grade stays at 6.
  const std::pair<int, int> grades[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {10, 4}, {15, 5}, {16, 6}, {200, 6}};
  for (const auto& [level, grade] : grades) EXPECT_EQ(int(UserCard::GetGrade(level)), grade) << level;

  EXPECT_EQ(CheckChampionCardUpgradable(uc, 110003), ChampionCardNotExist);
  EXPECT_EQ(CheckChampionCardUpgradable(uc, 110001), ChampionCardNotEnough);
  GainChampionCard(uc, 110001, 1);
  EXPECT_EQ(CheckChampionCardUpgradable(uc, 110001), Ok);
  // Set by hand so that the copies suffice and the gold does not.
  uc.ChampionCards.Set(110001, {2, 4});
  EXPECT_EQ(CheckChampionCardUpgradable(uc, 110001), NotEnoughGold);
  EXPECT_EQ(uc.ChampionCards[110001].CalculateTotalGainCount(), 7);
  uc.SummonerCards.Set(100001, {2, 9});
  EXPECT_EQ(CheckSummonerCardUpgradable(uc, 100001), SummonerCardMaxLevel);
  EXPECT_THROW(GainChampionCard(uc, 110004, -1), std::out_of_range);
}

TEST_F(GoodsRules, ANewSummonerBringsItsSpellsAndThreeDecks) {
  GainGoods(uc, Goods::SummonerCard(100003, 2));
  // A deck's key is the summoner's number times ten plus 1 to 3, so summoner 100003 gets 31 to 33.
  // The first of them becomes its main deck.
  EXPECT_THAT(uc.Teams.Keys(), ElementsAre(13, 12, 11, 33, 32, 31));
  EXPECT_EQ(uc.SummonerMainTeamMap[100003], 31);
  const UserTeam& deck = uc.Teams[32];
  EXPECT_EQ(deck.Name, "Vesk 2");
  // A deck has eight spell slots, and 0 marks an empty one. The champions are taken over from the
  // main deck.
  EXPECT_THAT(deck.GetSpellCards(), ElementsAre(120004, 120003, 120002, 0, 0, 0, 0, 0));
  EXPECT_EQ(deck.GetChampionCards(), GetMainTeam(uc).GetChampionCards());
  EXPECT_EQ(OwnSpellCardCount(uc), 4);

  GainAllItems(uc);
  // Gaining all items adds no copies to a card that is already owned.
  EXPECT_EQ(uc.SummonerCards[100003].Count, 2);
  EXPECT_EQ(std::tuple(OwnChampionCardCount(uc), OwnSpellCardCount(uc), OwnRuneCount(uc)), std::tuple(4, 5, 2));
}

TEST_F(GoodsRules, TutorialCardsGoIntoEveryDeckOfTheSummoner) {
  UnlockSpellCardsForTutorial(uc, 100001, {});
  EXPECT_FALSE(uc.Changed());
  UnlockSpellCardsForTutorial(uc, 100001, std::array{120003, 120004, 120001, 120065});
  // Two of the three champion slots are taken, so 110003 gets the last one and 110004 finds no
  // room.
  AddChampionCardsForTutorial(uc, 100001, std::array{110003, 110004});
  for (const UserTeam& deck : uc.Teams.Values()) {
    EXPECT_THAT(deck.GetSpellCards(), ElementsAre(120004, 120003, 120002, 120065, 0, 0, 0, 0));
    EXPECT_THAT(deck.GetChampionCards(), ElementsAre(110001, 110002, 110003));
  }
  TakeChanges();
  AddChampionCardsForTutorial(uc, 100001, std::array{110004});
  EXPECT_FALSE(uc.Changed());
}

TEST_F(GoodsRules, ATutorialChampionWithoutAnIdStillTakesItsEmptySlot) {
  // A 0 looks like an empty slot but uses up the only free one, so 110003 stays out.
  AddChampionCardIdsToSummonerTeamsForTutorial(uc, 100001, std::array{0, 110003});
  for (const UserTeam& deck : uc.Teams.Values()) EXPECT_THAT(deck.GetChampionCards(), ElementsAre(110001, 110002, 0));
}

TEST_F(GoodsRules, RunesFitTheirSlots) {
  UnlockRune(uc, 130003);
  // Slots run from 0 to 6, so 7 and -1 are refused. In slot 3 the owned 130001 gets as far as the
  // level check, while 130002, which is not owned, simply fails.
  const std::tuple<int, int, ResultCode> cases[] = {{2, 130001, Ok},
                                                    {6, 130001, Ok},
                                                    {0, 130001, RuneRequiredNotMatchType},
                                                    {3, 130001, RuneRequiredLevelNotEnough},
                                                    {3, 130002, Fail},
                                                    {4, 130003, Fail},
                                                    {7, 130001, Fail},
                                                    {-1, 130001, Fail}};
  for (const auto& [slot, rune, result] : cases) EXPECT_EQ(CanEquipRune(uc, slot, rune), result) << slot << " " << rune;
}

TEST_F(GoodsRules, AChestDealsOutExactlyItsCards) {
  std::set<int> summonerCopies;
  for (int draw = 0; draw < 200; ++draw) {
    const ChestOpenResult result = PickChestRewards(uc, 1);
    std::map<GoodsType, int> totals;
    // A card has its id in `Value` and its number of copies in `ValueExtra`; gold has no extra,
    // and its `Value` is the amount.
    for (const Goods goods : result.Rewards) totals[goods.Type] += goods.ValueExtra ? goods.ValueExtra : goods.Value;
    ASSERT_EQ(totals[GoodsType::SummonerCard] + totals[GoodsType::ChampionCard], 9);
    ASSERT_THAT(totals[GoodsType::Gold], testing::AllOf(testing::Ge(5), testing::Le(9)));
    // The chest holds one spell card, which is either new or, when already owned, listed among the
    // ground ones.
    ASSERT_EQ(totals[GoodsType::SpellCard] + std::ssize(result.GrindedRewards), 1);
    for (const Goods goods : result.GrindedRewards) ASSERT_EQ(goods.Value, 120002);
    summonerCopies.insert(totals[GoodsType::SummonerCard]);
  }
  // Both counts must turn up within the 200 draws, which shows that the split between the card
  // kinds varies.
  EXPECT_THAT(summonerCopies, ElementsAre(1, 2));

  Chest& row = data.Row<Chest>(1);
  const auto goldRange = std::pair(row.MinGold, row.MaxGold);
  // A maximum one below the minimum still deals the minimum, here 3. With 5 and 2 the range is
  // refused, before anything reaches the account.
  std::tie(row.MinGold, row.MaxGold) = std::pair(3, 2);
  EXPECT_THAT(PickChestRewards(uc, 1).Rewards, testing::Contains(Goods::Gold(3)));
  std::tie(row.MinGold, row.MaxGold) = std::pair(5, 2);
  EXPECT_THROW(GainChest(uc, 1), std::invalid_argument);
  EXPECT_FALSE(uc.Changed());
  // The gold range is put back so that the next failure comes from the champion cards alone.
  std::tie(row.MinGold, row.MaxGold) = goldRange;

  row.ChampionCardTypeCount = 4;
  EXPECT_THAT([&] { GainChest(uc, 1); },
              testing::ThrowsMessage<std::runtime_error>("ChampionCardGoods does not exist. : ChestId [1]"));
  EXPECT_FALSE(uc.Changed());
}

TEST_F(GoodsRules, AChestInASlotCountsDown) {
  UserChest chest = UserChest::CreateLocked(1);
  EXPECT_TRUE(chest.IsLocked());
  EXPECT_EQ(chest.SkipPrice(), 7);
  // Skipping costs 1 for each ten minutes begun: 601 seconds cost 2, and a second later the
  // remaining 600 cost 1.
  chest.Unlock(Now().AddSeconds(601));
  EXPECT_EQ(chest.SkipPrice(), 2);
  Wait(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(chest.IsInProgress());
  EXPECT_EQ(chest.SkipPrice(), 1);
  Wait(TimeSpan::FromHours(1));
  EXPECT_TRUE(chest.IsOpenable());
  EXPECT_EQ(chest.SkipPrice(), 0);

  uc.Chests = {{1, chest}, {3, chest}, {4, chest}};
  EXPECT_EQ(GetEmptyChestSlotId(uc), 2);
  // Four chests fill the slots whatever their ids, so the answer is -1 although 2 is still unused.
  uc.Chests.Add(9, chest);
  EXPECT_EQ(GetEmptyChestSlotId(uc), -1);
}

TEST_F(GoodsRules, FreeChestsPileUpToTwo) {
  // No free chest is due until the timer has been set.
  EXPECT_EQ(GetFreeChestCount(uc), 0);
  InitSpecialChestOpenTime(uc);
  Wait(TimeSpan::FromHours(9));
  EXPECT_EQ(GetFreeChestCount(uc), 2);
  SpendFreeChest(uc);
  Wait(TimeSpan::FromHours(1));
  SpendFreeChest(uc);
  EXPECT_EQ(GetFreeChestCount(uc), 0);
  Wait(TimeSpan::FromHours(3));
  EXPECT_EQ(GetFreeChestCount(uc), 1);
}

TEST_F(GoodsRules, HonorPointsNeverWrap) {
  // Before the honor chest timer is set no points are kept: the gain reports 0, and even the 8 put
  // there by hand are dropped.
  uc.User.Set(&UserData::HonorChestPoint, 8);
  EXPECT_EQ(GainHonorChestPoint(uc, 3), 0);
  EXPECT_EQ(uc.User->HonorChestPoint, 0);
  InitHonorChestOpenTime(uc);
  // The return value is what was really added: 10 of the 13.
  EXPECT_EQ(GainHonorChestPoint(uc, 13), 10);
  // 4 points are fewer than a chest costs, and spending one stops at 0 instead of going below.
  uc.User.Set(&UserData::HonorChestPoint, 4);
  SpendHonorChest(uc);
  EXPECT_EQ(uc.User->HonorChestPoint, 0);
  EXPECT_EQ(GetHonorChestCountMax(uc), 0);
}

}  // namespace
}  // namespace velmor::UserExtensions
