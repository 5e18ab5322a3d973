/*
 * Checks the rules that work on loaded settings: file names, loading and patching of the two rule
 * sets, game modes, rating and tier changes, matchmaking, bot figures and the order of tutorials.
 * Most tests create a TestData, put a few rule values or rows into it and then call static
 * functions that read them, so the values must be set before the call. Expected ratings are worked
 * out from those small values. Random results are gathered over many draws and compared as a set.
 */
#include "data/asset_bundle_list.h"
#include "data/battle_record.h"
#include "data/game_data.h"
#include "data/rows/champion_card.h"
#include "data/rows/levels.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "data/rules/tutorial_sequence.h"
#include "support/data/expect_error.h"
#include "support/data/test_data.h"

namespace velmor {
namespace {

using Matching = GameRuleMatching;
using enum GameResult;
using testing::ElementsAre;

// Gathers the distinct results of 500 draws in ascending order. The ranges tested hold at most
// three values, so one that can occur is practically certain to turn up.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
  std::set<int> outcomes;
  for (int i = 0; i < 500; ++i) outcomes.insert(draw());
  return outcomes;
}

TEST(GameRule, ASecondIsThirtyTicks) {
  // The bits are compared because the value is one step below the float nearest to 1/30, which is
  // 0x3D088889. A constant written as 1.0f / 30 would therefore differ.
  EXPECT_EQ(std::bit_cast<uint32_t>(GameRule::FixedDeltaTime), 0x3D088888u);
  EXPECT_EQ(ToInt(1.0f / GameRule::FixedDeltaTime), 30);
}

TEST(GameRule, NamesFilesAsTheyAreStored) {
  EXPECT_EQ(GameRule::MakeBattleRecordKey(4711), "4711_2.battlelist");
  BattleRecord record{.TeamDatas = {{.Id = 7}, {.Id = -1}}, .StartTime = DateTime::UnixEpoch()};
  // The name joins the team ids, -1 included, and ends with the start time in ticks of 100 ns
  // since year 1, which for the Unix epoch is 621355968000000000.
  EXPECT_EQ(GameRule::MakeReplayDataFileName(record), "7_-1_2_621355968000000000.replay");
  // The name needs two teams, and a record with one throws instead of giving a shorter name.
  record.TeamDatas.pop_back();
  EXPECT_THROW(GameRule::MakeReplayDataFileName(record), std::out_of_range);
  EXPECT_EQ(AssetBundleConst::GetAssetBundleListFilePathOnEachVersion(OsType::IOS, 37),
            "assetbundle/ios/37/bundlelist.json.txt");
  // A platform without a folder of its own gets a shared fallback name, not an error.
  EXPECT_EQ(AssetBundleConst::GetAssetBundleListFilePathOnRoot(OsType::Tizen),
            "assetbundle/notSupportedPlatform/bundlelist.json.txt");
}

// `one` and `other` are two int members of the rules, named as in their data.
template <class Rule>
void ExpectLoadedWholeAndPatchedInPlace(const std::string& ruleName, int Rule::* one, const std::string& oneName,
                                        int Rule::* other, const std::string& otherName) {
  // Both rule sets run through the same lines, so the trace tells which one failed.
  SCOPED_TRACE(ruleName);
  // The new GameData holds no rules yet, which is why the first patch is refused. Doubled braces
  // in the texts below are how fmt writes a single brace.
  const Service<GameData> data;
  EXPECT_ERROR(Rule::Patch(Json::Parse(fmt::format(R"({{"{}": 1}})", oneName))), ruleName + " is not loaded");

  // The trailing comment must be accepted by the loader.
  Rule::Load(DocumentData(fmt::format(R"({{"{}": 9, "{}": 8}} // caps)", oneName, otherName)));
  // A refused load must leave the loaded rules alone, so `one` is still 9 below.
  EXPECT_ERROR(Rule::Load(DocumentData()), "The rules must be an object");
  EXPECT_ERROR(Rule::Load(DocumentData("[1]")), "The rules must be an object");
  const Rule& rule = Rule::Data();
  EXPECT_EQ(rule.*one, 9);

  Rule::Patch(Json::Parse(fmt::format(R"({{"{}": 3}})", otherName)));
  EXPECT_ERROR(Rule::Patch(Json::Parse(fmt::format(R"({{"{}": "many"}})", otherName))), otherName);
  // Callers may hold on to the reference, since a patch fills the same object.
  EXPECT_EQ(&Rule::Data(), &rule);
  // The sum is 0 + 3, not 9 + 3: a patch resets the members it does not name, so `one` loses its
  // 9. The refused "many" leaves the 3 in `other`.
  EXPECT_EQ(rule.*one + rule.*other, 3);
}

TEST(GameRule, BothRulesLoadWholeAndPatchOnlyWhatIsLoaded) {
  ExpectLoadedWholeAndPatchedInPlace<GameRule>("GameRule", &GameRule::GoldMax, "GoldMax", &GameRule::GemMax, "GemMax");
  ExpectLoadedWholeAndPatchedInPlace<Matching>("GameRuleMatching", &Matching::DefaultK, "DefaultK",
                                               &Matching::OnTwoConsecutiveK, "OnTwoConsecutiveK");

  // The matching rules' list of cards is replaced, not added to.
  const Service<GameData> data;
  Matching::Load(DocumentData(R"({"AtLeastLevelTwoCardIds": [1, 2]})"));
  Matching::Patch(Json::Parse(R"({"AtLeastLevelTwoCardIds": [3]})"));
  EXPECT_THAT(Matching::Data().AtLeastLevelTwoCardIds, ElementsAre(3));
}

TEST(GameRule, CountsDownOnlyInBattlesOfTenMinutesAtMost) {
  TestData data;
  data.Rule(R"({"GameTimeOutSeconds": 600})");
  EXPECT_TRUE(GameRule::IsTimeOverCheck());
  // Ten minutes exactly still count down and one second more does not. The change is made on the
  // loaded rules, so the limit has to be read at each call.
  data.Rule().GameTimeOutSeconds = 601;
  EXPECT_FALSE(GameRule::IsTimeOverCheck());
}

TEST(GameMode, OnlyPlayableModesHaveARoomAndAScene) {
  std::vector<int> counts;
  // The counts follow the order of the enum, and -1 marks a mode without a room. A new mode
  // lengthens the list and fails here until its count is added.
  for (const GameModeType mode : EnumValues<GameModeType>()) counts.push_back(GetRequiredUserCount(mode));
  EXPECT_THAT(counts, ElementsAre(-1, 1, 1, 1, 2, -1, -1, -1, -1, 2, 2));
  EXPECT_EQ(GetGameSceneName(GameModeType::Tutorial), "TutorialScene");
  EXPECT_EQ(GetGameSceneName(GameModeType::PersonalMatch), "GameScene");
  EXPECT_ERROR(GetGameSceneName(GameModeType::Simulator), "Invalid gamemode - no scene exists");
}

TEST(Rating, FollowsTheOddsAndTheStreak) {
  TestData data;
  // K is chosen by the size of the streak before the game, whatever its sign: 32 below two, 40 at
  // two and 50 from three on. Between equal ratings a win brings half of K, so 1000 becomes 1016,
  // or 1020 after a streak of -2.
  data.RuleMatching(R"({"DefaultK": 32, "OnTwoConsecutiveK": 40, "OnThreeConsecutiveK": 50, "MaxTierRating": 2000,
                        "TierRatingAdjustRateOnDefeat": 0.5})");
  // Against 1100 a player at 1000 has odds of about 0.36 and loses 32 * 0.36 = 11.5 in tier 3,
  // which gives 988. Tier 2 loses half of that and ends at 994, and tier 1 loses nothing.
  // Fractions are cut off, so an abort at 5 against 1000 costs about 0.1 and leaves 4. Results
  // stay between 0 and MaxTierRating. The streak -32768 is there because its absolute value does
  // not fit into 16 bits.
  const struct {
    GameResult Result;
    int Tier, Rating, Streak, Enemy, Expected;
  } cases[] = {
      {Victory, 3, 1000, 0, 1000, 1016},      {Defeat, 3, 1000, -1, 1000, 984},  {Victory, 2, 1000, 1, 1100, 1020},
      {Defeat, 3, 1000, 0, 1100, 988},        {Defeat, 2, 1000, 0, 1100, 994},   {Defeat, 1, 1000, 0, 1000, 1000},
      {Draw, 3, 1000, 0, 1500, 1000},         {Abort, 3, 5, 0, 1000, 4},         {Victory, 3, 1000, -2, 1000, 1020},
      {Victory, 3, 1000, -32768, 1000, 1025}, {Victory, 3, 1995, 0, 1995, 2000}, {Defeat, 3, 5, 0, 5, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Matching::CalculateRating(c.Result, c.Tier, c.Rating, c.Streak, c.Enemy), c.Expected);

  // A positive streak counts wins and a negative one defeats. A defeat after three wins restarts
  // at -1, a win after two defeats at 1, and a draw clears the streak.
  const std::tuple<GameResult, int, int> streaks[] = {{Victory, 3, 4},  {Defeat, 3, -1}, {Defeat, -2, -3},
                                                      {Victory, -2, 1}, {Draw, -5, 0},   {Abort, -2, 1},
                                                      {Abort, 2, -1}};
  for (const auto& [result, before, after] : streaks)
    EXPECT_EQ(Matching::GetConsecutiveGameResult(result, before), after);
}

TEST(Rating, TiersAreLeftLaterThanTheyAreReached) {
  TestData data;
  for (int level = 1; level <= 5; ++level) {
    // Levels 1 to 5 need 0, 100, 200, 300 and 400 points and are left at 10 points less, held at 0
    // for the first.
    const int required = (level - 1) * 100;
    data.Rows<TierLevel>(fmt::format(R"([{{"Id": {}, "Level": {}, "RequiredRating": {}, "DegradeRating": {}}}])",
                                     330000 + level, level, required, std::max(required - 10, 0)));
  }
  // A tier is kept between the two limits: tier 4 needs 300 but stays at 295 and is left at
  // exactly 290. A change can cross several tiers: 1000 lifts tier 2 to 5, and 150 drops tier 5 to
  // 2.
  const int cases[][3] = {{2, 250, 3}, {2, 1000, 5}, {5, 150, 2}, {3, 95, 2},
                          {3, 0, 1},   {1, 0, 1},    {4, 295, 4}, {4, 290, 3}};
  for (const auto [tier, rating, expected] : cases)
    EXPECT_EQ(Matching::CalculateTierLevel(tier, rating), expected) << rating;
  // Without a current tier just the required rating counts, so 295 is tier 3 here although a
  // player already in tier 4 would keep it. A rating below 0 still gives the lowest tier.
  EXPECT_EQ(Matching::GetTierLevel(295), 3);
  EXPECT_EQ(Matching::GetTierLevel(-5), 1);
  // A tier's row has the key 330000 plus its level, and a tier without a row is an error.
  EXPECT_ERROR(Matching::CalculateTierLevel(9, 0), "Key: 330009");
}

TEST(Matching, EasesOffAfterLossesAndWithACrowd) {
  TestData data;
  data.RuleMatching(R"({"AdjustTierRatingOnTwiceConsecutive": 20, "AdjustTierRatingOnMoreThreeConsecutive": 80,
                        "ThresholdIntentionalLosing": 300})");
  // The limit is inclusive: 1000 - 300 = 700 is still suspicious, 701 is not.
  EXPECT_TRUE(Matching::PredicateIntentionalLosing(700, 1000));
  EXPECT_FALSE(Matching::PredicateIntentionalLosing(701, 1000));
  EXPECT_EQ(Matching::CalculateAdjustedTierRating(50, -1), 50);
  // Two losses take off 20, so 50 becomes 30. Three take off 80, and the result is held at 0
  // rather than -30.
  EXPECT_EQ(Matching::CalculateAdjustedTierRating(50, -2), 30);
  EXPECT_EQ(Matching::CalculateAdjustedTierRating(50, -3), 0);
  EXPECT_EQ(Matching::CalculateMatchingDelayTime(1, 3000), 3000);
  EXPECT_EQ(Matching::CalculateMatchingDelayTime(5, 3000), 1500);
}

TEST(Matching, ABotsFiguresStayPlausible) {
  TestData data;
  data.Rule(R"({"RuneUnlockTierLevel": 3})")
      .RuleMatching(R"({"BotRandomTierRatingRange": 2, "MaxBotTierRating": 500, "MaxBotTierRatingRandomRange": 1,
                        "BotWinCountRangeRate": 0.25, "BotChampionCardRangeRate": 1, "BotMinimumChampionCardCount": 2,
                        "BotMinimumRuneCardCount": 4, "BotRandomHighestTierRatingRange": 2})")
      .Table<TutorialDeck>(R"([{"Id": 1, "TutorialType": "InGameTutorialStage6", "RewardTierRating": 30},
                               {"Id": 2, "TutorialType": "InGameTrainingPvp1", "RewardTierRating": 99}])")
      .Table<ChampionCard>(
          R"([{"Id": 1, "IsEnable": true}, {"Id": 2, "IsEnable": true}, {"Id": 3, "IsEnable": true}])");

  // A range of 2 around 30 would reach down to 28, but nothing below the tutorials' total of 30 is
  // given. The training's 99 is not part of that total.
  EXPECT_THAT(Outcomes([] { return Matching::GetRandomBotTierRating(30); }), ElementsAre(30, 31, 32));
  // A rating above the cap of 500 is drawn around the cap instead, with its own range of 1, so 501
  // is possible.
  EXPECT_THAT(Outcomes([] { return Matching::GetRandomBotTierRating(900); }), ElementsAre(499, 500, 501));
  // The range is a share of the count: 4 * 0.25 = 1 to either side. For a count of 0 it shrinks to
  // nothing.
  EXPECT_THAT(Outcomes([] { return Matching::GetRandomBotWinCount(4); }), ElementsAre(3, 4, 5));
  // The count is held between the minimum of 2 and the three enabled champions, whatever the 9
  // would allow.
  EXPECT_THAT(Outcomes([] { return Matching::GetRandomBotFoundChampionCardCount(9); }), ElementsAre(2, 3));
  EXPECT_EQ(Matching::GetRandomBotWinCount(0), 0);
  // Tier 2 lies below the unlock tier 3, so the bot has no runes and the minimum of 4 does not
  // apply.
  EXPECT_EQ(Matching::GetRandomBotFoundRuneCardCount(2, 9), 0);

  // A bot's best rating is drawn unless a draw falls within the boundary; a range below -1 is bad data.
  EXPECT_THAT(Outcomes([] { return Matching::GetRandomBotHighestTierRating(3); }), ElementsAre(3, 4, 5));
  data.RuleMatching(R"({"BotRandomHighestTierRatingJudgementBoundary": 1})");
  // With a boundary of 1 the draw falls within it each time, so the current rating comes back
  // unchanged.
  EXPECT_THAT(Outcomes([] { return Matching::GetRandomBotHighestTierRating(3); }), ElementsAre(3));
  data.RuleMatching(R"({"BotRandomHighestTierRatingJudgementBoundary": 0, "BotRandomHighestTierRatingRange": -3})");
  EXPECT_THROW(Matching::GetRandomBotHighestTierRating(3), std::invalid_argument);
}

TEST(TutorialSequence, StepsAreJudgedOneByOne) {
  using namespace TutorialSequenceManager;
  EXPECT_EQ(GetOpenedPreGameTutorial(UserTutorial::None), UserTutorial::GuideForGainUltimateSpell);
  EXPECT_EQ(GetLastCompletedInGameTutorial(UserTutorial::None), UserTutorial::None);

  constexpr UserTutorial kSecond = UserTutorial::InGameTutorialStage2;
  // The open step is the first one not done, so stage 1 is offered even though stage 2 is
  // complete.
  EXPECT_EQ(GetOpenedInGameTutorial(kSecond), UserTutorial::InGameTutorialStage1);
  EXPECT_EQ(GetLastCompletedInGameTutorial(kSecond), kSecond);
  // The count runs up to the last completed step, so it is 2 although just one flag is set.
  EXPECT_EQ(GetCompletedInGameTutorialCount(kSecond), 2);

  constexpr auto kAllStages = static_cast<UserTutorial>(1 | 2 | 4 | 32);
  EXPECT_TRUE(IsAllInGameTutorialCompeted(kAllStages));
  // With the stages done the first training opens. Trainings are seen only by the functions that
  // include them.
  EXPECT_EQ(GetOpenedInGameTutorialIncludeTraining(kAllStages), UserTutorial::InGameTrainingPvp1);
  EXPECT_TRUE(IsAllInGameTutorialIncludeTrainingCompeted(UserTutorial::TutorialAll));
}

}  // namespace
}  // namespace velmor
