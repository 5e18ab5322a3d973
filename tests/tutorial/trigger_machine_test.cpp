#include <gmock/gmock.h>

#include "support/tutorial/staged_lesson.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Complete = TutorialTriggerActionCompleteType;

class TriggerMachineTest : public LessonTest {
 protected:
  // The battle's counter is one past the tick being processed, and it is what the screen log holds.
  static constexpr int kTickOne = 1;

  // Only the words and the finger, in order.
  std::vector<std::string> Guides() {
    std::vector<std::string> guides;
    for (const std::string& what : Lesson().Screen.Said) {
      if (what.starts_with("narration") || what.ends_with("guide") || what == "hide guides") guides.push_back(what);
    }
    return guides;
  }
};

// Ready together, they run in the script's order; a Once trigger is over only when its longest action is.
TEST_F(TriggerMachineTest, RunsTriggersInOrderAndCompletesOnceTriggersWhenTheirActionsEnd) {
  Row(R"({"TriggerType": "Once", "Conditions": [{"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 3}],
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 1, "AniTime": 2, "DelayTime": 1},
                      {"$type": "TutorialTriggerActionHideUi", "UiTypes": ["Spell"]}]})");
  Row(R"({"TriggerType": "Once", "Conditions": [{"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 3}],
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 2}]})");
  Row(R"({"TriggerType": "Once", "Conditions": [{"$type": "TutorialTriggerConditionTriggerCompleted", "TriggerId": 1}],
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 3}]})");
  StagedLesson& lesson = Lesson();
  lesson.RunSeconds(8);

  EXPECT_THAT(Guides(), ElementsAre("narration 1", "narration 2", "narration 3"));
  EXPECT_EQ(lesson.Screen.TickOf("narration 1"), 90 + kTickOne);
  EXPECT_EQ(lesson.Screen.TickOf("narration 2"), 90 + kTickOne);
  // Begun at tick 90 with the counter at 91, it ends 3 s later.
  EXPECT_EQ(lesson.Screen.TickOf("narration 3"), 91 + 90 + kTickOne);
}

// A step that waits for a gesture shows its guide once, again one step after a slip, and again at once after some other
// gesture; only its own gesture ends it.
TEST_F(TriggerMachineTest, RepeatsAStepUntilItsOwnGestureSucceeds) {
  Row(R"({"TriggerType": "Repeatable", "CompleteType": "SpawnChampion",
          "Actions": [{"$type": "TutorialTriggerActionGuideSpawnChampionGesture", "PositionType": "AssistGuide"}]})");
  StagedLesson& lesson = Lesson();
  TutorialStateContext& script = lesson.Battle.StateContext;
  lesson.RunSeconds(1);
  EXPECT_EQ(lesson.Screen.Count("spawn guide"), 1);

  script.OnGestureReleased(Complete::SpawnChampion, false, false);
  EXPECT_EQ(lesson.Screen.Count("spawn guide"), 1);
  lesson.Run(1);
  EXPECT_EQ(lesson.Screen.Count("spawn guide"), 2);

  script.OnGestureReleased(Complete::CastSpell, true, false);
  EXPECT_EQ(lesson.Screen.Count("spawn guide"), 3);

  script.OnGestureReleased(Complete::SpawnChampion, true, false);
  lesson.RunSeconds(1);
  EXPECT_EQ(lesson.Screen.Count("spawn guide"), 3);
  EXPECT_THAT(Guides(),
              ElementsAre("spawn guide", "hide guides", "spawn guide", "hide guides", "spawn guide", "hide guides"));
}

// A reminder that waits on a step is dropped when the player does that step, and shown when the player does not.
TEST_F(TriggerMachineTest, DropsTheRemindersOfAStepThatIsDone) {
  Row(R"({"TriggerType": "Repeatable", "CompleteType": "CastSpell",
          "Actions": [{"$type": "TutorialTriggerActionGuideCastSpellGesture", "PositionType": "AssistGuide"}]})");
  Row(R"({"TriggerType": "Once",
          "Conditions": [{"$type": "TutorialTriggerConditionTriggerNotCompleted", "TriggerId": 1, "CheckTime": 4}],
          "Actions": [{"$type": "TutorialTriggerActionGuideTextBox", "TextId": 2}]})");
  Row(R"({"TriggerType": "Once", "Conditions": [{"$type": "TutorialTriggerConditionTriggerCompleted", "TriggerId": 1}],
          "Actions": [{"$type": "TutorialTriggerActionGuideNarration", "TextId": 3}]})");
  for (const bool casts : {false, true}) {
    SCOPED_TRACE(casts ? "cast" : "not cast");
    StagedLesson lesson(Script(), Options);
    lesson.Start();
    lesson.RunSeconds(2);
    if (casts) lesson.Battle.StateContext.OnGestureReleased(Complete::CastSpell, true, false);
    lesson.RunSeconds(4);
    EXPECT_EQ(lesson.Screen.Count("text box 2"), casts ? 0 : 1);
    EXPECT_EQ(lesson.Screen.Count("narration 3"), casts ? 1 : 0);
  }
}

// Once the script is done, the hint of the latest condition to come true is shown; of two at once, the first.
TEST_F(TriggerMachineTest, ShowsTheAssistGuideThatCameToApplyLast) {
  Row(R"({"TriggerType": "AssistGuide", "Conditions": [{"$type": "TutorialTriggerConditionManaReady", "Amount": 7}],
          "Actions": [{"$type": "TutorialTriggerActionGuideCastSpellGesture", "PositionType": "AssistGuide"}]})");
  Row(R"({"TriggerType": "AssistGuide",
          "Actions": [{"$type": "TutorialTriggerActionGuideSpawnChampionGesture", "PositionType": "AssistGuide"}]})");
  Row(R"({"TriggerType": "AssistGuide", "Conditions": [{"$type": "TutorialTriggerConditionManaReady", "Amount": 1}],
          "Actions": [{"$type": "TutorialTriggerActionGuideActiveSkillGesture", "PositionType": "AssistGuide"}]})");
  StagedLesson& lesson = Lesson();
  EXPECT_TRUE(lesson.Battle.StateContext.IsAssistGuideState());
  lesson.RunSeconds(1);
  EXPECT_THAT(Guides(), ElementsAre("spawn guide"));

  // 5 bars at the start and one more a second.
  lesson.RunSeconds(2);
  EXPECT_THAT(Guides(), ElementsAre("spawn guide", "hide guides", "spell guide"));

  lesson.Battle.StateContext.OnGestureReleased(Complete::SpawnChampion, false, false);
  lesson.Run(1);
  EXPECT_THAT(Guides(), ElementsAre("spawn guide", "hide guides", "spell guide", "spell guide"));
}

// A slip in a pause leaves the battle standing still, with its text, and the step is shown again.
TEST_F(TriggerMachineTest, KeepsThePauseAfterASlip) {
  Row(R"({"TriggerType": "Repeatable", "CompleteType": "CastSpell",
          "Actions": [{"$type": "TutorialTriggerActionPauseGame", "PauseTypeFlag": "AllowCastSpell", "TextId": 5},
                      {"$type": "TutorialTriggerActionGuideCastSpellGesture", "PositionType": "AssistGuide"}]})");
  StagedLesson& lesson = Lesson();
  TutorialGameController& battle = lesson.Battle;
  lesson.Run(2);
  ASSERT_TRUE(battle.IsGamePausedForTutorial());
  const int tick = battle.Clock.GameControlTick;

  battle.OnGestureReleased(Complete::CastSpell, [] { return false; });
  EXPECT_TRUE(battle.IsGamePausedForTutorial());
  EXPECT_EQ(lesson.Screen.Count("pause text 5"), 2);
  lesson.RunSeconds(1);
  EXPECT_EQ(battle.Clock.GameControlTick, tick);
  EXPECT_EQ(lesson.Screen.Count("spell guide"), 2);

  battle.OnGestureReleased(Complete::CastSpell, [] { return true; });
  EXPECT_FALSE(battle.IsGamePausedForTutorial());
  lesson.RunSeconds(1);
  EXPECT_EQ(lesson.Screen.Count("spell guide"), 2);
  EXPECT_GT(battle.Clock.GameControlTick, tick + 25);
}

// A pause closes what it does not allow, and leaves the rest as it was. Everything opens when the battle goes on, but
// not while a dropped connection still holds it.
TEST_F(TriggerMachineTest, APauseClosesWhatItDoesNotAllowUntilTheBattleGoesOn) {
  Row(R"({"TriggerType": "Repeatable", "CompleteType": "CastSpell",
          "Actions": [{"$type": "TutorialTriggerActionPauseGame", "PauseTypeFlag": "AllowCastSpell"}]})");
  Row(R"({"TriggerType": "Once", "Conditions": [{"$type": "TutorialTriggerConditionTriggerCompleted", "TriggerId": 1}],
          "Actions": [{"$type": "TutorialTriggerActionPauseGame", "PauseTypeFlag": "AllowSpawnChampion"}]})");
  StagedLesson& lesson = Lesson();
  TutorialGameController& battle = lesson.Battle;
  const auto inputs = [&] {
    std::vector<std::string> said;
    for (const std::string& what : lesson.Screen.Said) {
      if (what.starts_with("open") || what.starts_with("close")) said.push_back(what);
    }
    return said;
  };
  lesson.Run(2);
  ASSERT_TRUE(battle.IsGamePausedForTutorial());
  battle.EnableSpecificFunction();
  EXPECT_THAT(inputs(), ElementsAre("close 5", "open 2"));

  // The second pause comes at once.
  battle.PauseGame(battle.Context.LocalUid, battle.ServiceNow().AddSeconds(30).Ticks);
  battle.OnGestureReleased(Complete::CastSpell, [] { return true; });
  ASSERT_TRUE(battle.IsGamePausedForTutorial());
  battle.ResumeGame();
  battle.EnableSpecificFunction();
  battle.OnGestureReleased(Complete::SpawnChampion, [] { return true; });
  EXPECT_FALSE(battle.IsGamePausedForTutorial());
  EXPECT_THAT(inputs(), ElementsAre("close 5", "open 2", "close 6", "open 1", "open 7"));
}

// A pause's own timer runs to its end whatever resumed or paused the battle in between.
TEST_F(TriggerMachineTest, ResumesWhenTheSelfResumeTimeIsUp) {
  Row(R"({"TriggerType": "Once", "Actions": [{"$type": "TutorialTriggerActionPauseGame", "SelfResumeTime": 3}]})");
  Row(R"({"TriggerType": "Once",
          "Conditions": [{"$type": "TutorialTriggerConditionTriggerCompleted", "TriggerId": 1, "CheckTime": 0.5}],
          "Actions": [{"$type": "TutorialTriggerActionPauseGame"}]})");
  StagedLesson& lesson = Lesson();
  TutorialGameController& battle = lesson.Battle;
  lesson.RunSeconds(1);
  ASSERT_TRUE(battle.IsGamePausedForTutorial());
  battle.ResumeGameForTutorial();
  lesson.RunSeconds(1);
  ASSERT_TRUE(battle.IsGamePausedForTutorial());
  lesson.RunSeconds(0.9f);
  EXPECT_TRUE(battle.IsGamePausedForTutorial());
  lesson.RunSeconds(0.2f);
  EXPECT_FALSE(battle.IsGamePausedForTutorial());
}

}  // namespace
}  // namespace velmor
