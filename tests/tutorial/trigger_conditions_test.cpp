/*
 * Checks when the conditions of tutorial triggers come true, by running short scripts on a staged
 * battle and reading back what reached the screen. A probe row says a numbered narration once its
 * condition holds, so the logged counter or the number of lines gives the answer. The timed cases
 * are a table of scripts with expected counters, at 30 ticks a second. The team cases set mana,
 * cards or tower targets by hand. Rows go into the script before the lesson is made from it.
 */
#include "support/tutorial/staged_lesson.h"

namespace velmor {
namespace {

using namespace staged;

// A row that names TriggerId 1 means the first entry of Rows, so the order of the entries matters.
struct TimedCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores.
  std::string_view Name;
  // The probe is the last row, and says "narration 9" when it runs.
  std::vector<std::string_view> Rows;
  // The battle's counter when it ran, one past the tick; -1 for never.
  int Said;
};

// The first row ends at the counter 1 + 45: a map scroll of 3 × 0.5 s, begun at tick 0.
constexpr std::string_view kDoneAt46 = R"({"TriggerType": "Once",
    "Actions": [{"$type": "TutorialTriggerActionGuideMapScroll", "AniTime": 0.5, "Count": 3}]})";
// Its 100 s lie far beyond the 5 s that are run, so this row never begins.
constexpr std::string_view kWaitsForever = R"({"TriggerType": "Repeatable", "CompleteType": "CastSpell",
    "Conditions": [{"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 100}]})";
// With no conditions it begins at tick 0, then waits for a spell that nobody casts: begun, and
// never completed.
constexpr std::string_view kSelectedAtOnce = R"({"TriggerType": "Repeatable", "CompleteType": "CastSpell"})";

// Play time rounds up to a tick, while the time since a trigger began or ended rounds down. 0.99 s
// is 29.7 ticks: as play time that is 30, so the probe speaks at 31; after kDoneAt46 it is 29, so
// the probe speaks at 46 + 29 + 1 = 76.
const TimedCase kTimedCases[] = {
    {"PlayTimeZero",
     {R"({"Conditions": [{"$type": "TutorialTriggerConditionPlayTime"}], "TriggerType": "Once",
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     1},
    // Never a tick early, and a whole second keeps its tick.
    {"PlayTimeAlmostASecond",
     {R"({"Conditions": [{"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 0.99}], "TriggerType": "Once",
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     30 + 1},
    {"PlayTimeASecond",
     {R"({"Conditions": [{"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 1}], "TriggerType": "Once",
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     30 + 1},
    {"PlayTimeAFractionOfATick",
     {R"({"Conditions": [{"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 2.21}], "TriggerType": "Once",
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     67 + 1},
    {"CompletedASecondAgo",
     {kDoneAt46,
      R"({"Conditions": [{"$type": "TutorialTriggerConditionTriggerCompleted", "TriggerId": 1, "CheckTime": 1}],
          "TriggerType": "Once", "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     46 + 30 + 1},
    // 29.7 ticks are 29.
    {"CompletedAlmostASecondAgo",
     {kDoneAt46,
      R"({"Conditions": [{"$type": "TutorialTriggerConditionTriggerCompleted", "TriggerId": 1, "CheckTime": 0.99}],
          "TriggerType": "Once", "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     46 + 29 + 1},
    {"CompletedTwoPointTwoSecondsAgo",
     {kDoneAt46,
      R"({"Conditions": [{"$type": "TutorialTriggerConditionTriggerCompleted", "TriggerId": 1, "CheckTime": 2.2}],
          "TriggerType": "Once", "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     46 + 66 + 1},
    {"NotCompletedButNeverBegun",
     {kWaitsForever,
      R"({"Conditions": [{"$type": "TutorialTriggerConditionTriggerNotCompleted", "TriggerId": 1}],
          "TriggerType": "Once", "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     -1},
    {"NotCompletedForTwoSeconds",
     {kSelectedAtOnce,
      R"({"Conditions": [{"$type": "TutorialTriggerConditionTriggerNotCompleted", "TriggerId": 1, "CheckTime": 2}],
          "TriggerType": "Once", "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     60 + 1},
    {"NotCompletedForAlmostASecond",
     {kSelectedAtOnce,
      R"({"Conditions": [{"$type": "TutorialTriggerConditionTriggerNotCompleted", "TriggerId": 1, "CheckTime": 0.99}],
          "TriggerType": "Once", "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 9}]})"},
     29 + 1},
};

// LessonTest already brings the gtest base class, so only the parameter half is added here.
class TimedConditionTest : public LessonTest, public testing::WithParamInterface<TimedCase> {};

TEST_P(TimedConditionTest, HoldsFromItsTick) {
  for (const std::string_view row : GetParam().Rows) Row(row);
  // Five seconds are 150 ticks, well past the latest expected counter, 46 + 66 + 1 = 113.
  Lesson().RunSeconds(5);
  EXPECT_EQ(Lesson().Screen.TickOf("narration 9"), GetParam().Said);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedConditionTest, testing::ValuesIn(kTimedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class TeamConditionTest : public LessonTest {
 protected:
  // The doubled braces are fmt's way to write single ones. The condition goes in as an argument,
  // so its own braces need no doubling.
  void Probe(std::string_view condition, int textId = 9) {
    Row(fmt::format(R"({{"TriggerType": "Once", "Conditions": [{}],
                        "Actions": [{{"$type": "TutorialTriggerActionGuideNarration", "TextId": {}}}]}})",
                    condition, textId));
  }
  // Looks at the fixture's own lesson. A test that builds a StagedLesson itself has to count on
  // that lesson's screen instead.
  bool Said() { return Lesson().Screen.Count("narration 9") > 0; }
};

// Bars, not points: the script runs before the tick's own work, so it sees the seventh bar one step after it came.
TEST_F(TeamConditionTest, ManaIsCountedInBars) {
  Probe(R"({"$type": "TutorialTriggerConditionManaReady", "Amount": 7})");
  StagedLesson& lesson = Lesson();
  ASSERT_TRUE(lesson.RunUntil([&] { return lesson.Battle.Player().Mana.TotalMana >= 700; }));
  EXPECT_FALSE(Said());
  lesson.Run(1);
  EXPECT_TRUE(Said());
}

TEST_F(TeamConditionTest, AChampionIsReadyOnlyWhenTheFirstCardCanBePlayed) {
  for (const bool firstOnTheField : {false, true}) {
    SCOPED_TRACE(firstOnTheField ? "on the field" : "in hand");
    Probe(R"({"$type": "TutorialTriggerConditionChampionReady"})");
    // Built by hand, so that the mana and the field can be set before Start().
    StagedLesson lesson(Script(), Options);
    TeamHandler& player = lesson.Battle.Player();
    // Champion mana for three units is there in both passes, so only the card's place can make the
    // difference.
    player.Mana.TotalChampionMana = 3 * GameRule::Data().ChampionManaUnitMax;
    if (firstOnTheField) player.SpawnChampion(player.BattleChampionCards.front(), 900, {-15, 0, 5}, nullptr);
    lesson.Start();
    lesson.RunSeconds(1);
    EXPECT_EQ(lesson.Screen.Count("narration 9"), firstOnTheField ? 0 : 1);
  }
}

// The script asks each side about its own mana and towers.
TEST_F(TeamConditionTest, EachSideAnswersForItself) {
  // This row cannot come true here. The test puts its questions to the two team handlers directly
  // and runs no steps.
  Probe(R"({"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 100})");
  StagedLesson& lesson = Lesson();
  TutorialPlayerTeamHandler& player = lesson.Battle.Player();
  TutorialPlayerTeamHandler& computer = lesson.Battle.Computer();
  TutorialTriggerConditionManaReady threeBars;
  threeBars.Amount = 3;
  // One point short of three bars, then exactly three: with bars of 100 points, 299 is refused and
  // 300 is enough.
  player.Mana.TotalMana = 3 * GameRule::Data().ManaUnitMax - 1;
  EXPECT_FALSE(player.CheckTutorialTriggerCondition(threeBars));
  ++player.Mana.TotalMana;
  EXPECT_TRUE(player.CheckTutorialTriggerCondition(threeBars));

  const TutorialTriggerConditionAiGuardTowerHasTarget aimed;
  ASSERT_FALSE(computer.GuardTowers.empty());
  EXPECT_FALSE(computer.CheckTutorialTriggerCondition(aimed));
  // Only the last tower is given a target, so a single aiming tower has to be enough.
  computer.GuardTowers.back()->CurrentTarget = player.Summoner;
  EXPECT_TRUE(computer.CheckTutorialTriggerCondition(aimed));
  EXPECT_FALSE(player.CheckTutorialTriggerCondition(aimed));
  computer.GuardTowers.back()->CurrentTarget = nullptr;
}

// The script's question about towers is the computer's: the player's own tower taking aim answers nothing.
TEST_F(TeamConditionTest, ATowerThatTakesAimIsTheComputers) {
  Probe(R"({"$type": "TutorialTriggerConditionAiGuardTowerHasTarget"})");
  StagedLesson& lesson = Lesson();
  TutorialPlayerTeamHandler& player = lesson.Battle.Player();
  TutorialPlayerTeamHandler& computer = lesson.Battle.Computer();
  ASSERT_FALSE(player.GuardTowers.empty());
  ASSERT_FALSE(computer.GuardTowers.empty());
  // A single step is run after each change: the script goes before the tick's own work, so it sees
  // the target set here before the towers can choose for themselves.
  player.GuardTowers.back()->CurrentTarget = computer.Summoner;
  lesson.Run(1);
  EXPECT_FALSE(Said());
  player.GuardTowers.back()->CurrentTarget = nullptr;
  computer.GuardTowers.back()->CurrentTarget = player.Summoner;
  lesson.Run(1);
  EXPECT_TRUE(Said());
  computer.GuardTowers.back()->CurrentTarget = nullptr;
}

// A card in hand is ready whatever the mana; one still in the queue is not.
TEST_F(TeamConditionTest, ASpellIsReadyInTheHandOnly) {
  // Two text ids tell the probes apart in one lesson: 8 for the card still in the queue, 9 for the
  // one in hand.
  Probe(fmt::format(R"({{"$type": "TutorialTriggerConditionSpellReady", "SpellId": {}}})", kBlastThree), 8);
  Probe(fmt::format(R"({{"$type": "TutorialTriggerConditionSpellReady", "SpellId": {}}})", kRecruit));
  StagedLesson lesson(Script(), Options);
  lesson.Battle.Player().Mana.TotalMana = 0;
  lesson.Start();
  lesson.Run(2);
  EXPECT_EQ(lesson.Screen.Count("narration 8"), 0);
  EXPECT_EQ(lesson.Screen.Count("narration 9"), 1);
}

}  // namespace
}  // namespace velmor
