#include "battle/simulation/control/game_context.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/records/json_helper.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "net/session/session.h"
#include "resources/settings/application_config.h"
#include "support/battle_ui/notice_columns.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/lesson_pupil.h"
#include "tutorial/battle/tutorial_scene.h"
#include "tutorial/guides/guide_narration.h"
#include "tutorial/script/tutorial_actions.h"
#include "tutorial/script/tutorial_game_controller.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor {
namespace {

using enum UserTutorial;

TutorialScene& FindTutorialScene() { return dynamic_cast<TutorialScene&>(*BattleSteps::Scene()); }

// Each lesson as a newcomer meets it: everything before it learnt, and nothing after.
class BattleLessonsTest : public GameTest, public testing::WithParamInterface<UserTutorial> {
 protected:
  static UserTutorial LearntBefore(UserTutorial stage) {
    UserTutorial ahead = InGameTrainingPvp1 | InGameTrainingPvp2;
    bool isAhead = false;
    for (const UserTutorial each : TutorialSequenceManager::InGameTutorialSequenceAry) {
      isAhead = isAhead || each == stage;
      if (isAhead) ahead |= each;
    }
    return TutorialAll & ~ahead;
  }

  void StartBefore(UserTutorial stage) {
    const UserTutorial learnt = LearntBefore(stage);
    StartOffline({.TutorialCompleted = false,
                  .Edit = [learnt](TrackableUserContext& uc) { LocalRules::ProgressTutorial(uc, learnt); }});
    if (stage == InGameTutorialStage1) return;
    // From the home page as from the login, the loading dialog covers the way in.
    WaitAndTap("StartButton");
    WaitFor("TutorialGameLoadingDialog");
  }

  // Into the first lesson, up to its first step: the battle paused and the finger showing a drag.
  TutorialGameController& StartTheFirstStep(LessonPupil& pupil) {
    StartBefore(InGameTutorialStage1);
    TutorialGameController& battle = pupil.WaitForBattle();
    StepUntil([&] { return battle.IsGamePausedForTutorial() && LessonPupil::ShownDrag(); }, 30, "the first step");
    return battle;
  }

  // The lesson is over, won, and counts as learnt.
  static void ExpectLearnt(UserTutorial stage) {
    const GameContext& context = G::GameContext();
    EXPECT_EQ(context.WinnerSide, context.MyTeamSide);
    EXPECT_TRUE(UserExtensions::IsTutorialCompleted(G::Uc(), stage));
  }
};

TEST_P(BattleLessonsTest, IsWonByDoingOnlyWhatTheFingerAndTheTipsSay) {
  constexpr int kStepPictures = 16;
  const UserTutorial stage = GetParam();
  StartBefore(stage);
  // Whoever drops a card where the finger ends is never told that it cannot go there.
  struct Refusals : GameControlListener {
    std::vector<std::string> Texts;
    void OnNoticeAboutCancelledAction(std::string_view text) override { Texts.emplace_back(text); }
  } refusals;
  LessonPupil pupil(*this);
  pupil.WaitForBattle().AddListener(refusals);
  EXPECT_EQ(G::GameContext().TutorialType, stage);
  int moves = 0;
  pupil.BeforeMove = [&] {
    if (++moves <= kStepPictures) Screenshot(fmt::format("lesson_{}_step_{:02}", EnumName(stage), moves));
  };
  // While the narrator speaks, the towers and summoners that she may be talking about stay in sight.
  int lines = 0;
  bool wasSaying = false;
  pupil.EveryFrame = [&] {
    const GuideNarration& narrator = *FindTutorialScene().TutorialAboveAccessor.GuideNarration;
    const bool isSaying = narrator.IsSayingAll();
    if (!std::exchange(wasSaying, isSaying) && isSaying) {
      Screenshot(fmt::format("lesson_{}_narration_{:02}", EnumName(stage), ++lines));
      const Rect box = RectOf(narrator.GetNode());
      for (const StructureMark& mark : StructureMarks(BattleSteps::Battle(), *BattleVisuals::Current()))
        EXPECT_FALSE(box.Contains(Vec2(mark.OnScreen))) << narrator.Balloon_Text->Text << " hides " << mark.Name;
    }
  };
  pupil.PlayToTheResult();
  Screenshot(fmt::format("lesson_result_{}", EnumName(stage)));
  ExpectLearnt(stage);
  EXPECT_THAT(refusals.Texts, testing::IsEmpty());
  BattleSteps::GoHome(*this);
}

// The back key closes a tip as its button does, and otherwise asks whether to skip; only a yes ends the lesson, as a
// win that counts.
TEST_F(BattleLessonsTest, IsSkippedOnlyWhenThePlayerSaysSo) {
  StartBefore(InGameTutorialStage2);
  TutorialGameController& battle = LessonPupil(*this).WaitForBattle();
  WaitFor("TutorialSpellTipDialog");
  Wait(1);
  EXPECT_TRUE(battle.IsGamePausedForTutorial());
  Back();
  WaitUntilGone("TutorialSpellTipDialog");
  EXPECT_FALSE(battle.IsGamePausedForTutorial());

  StepUntil([&] { return battle.IsGamePausedForTutorial(); });
  Back();
  WaitAndTap("MessageBoxDialog/SecondButton");
  WaitUntilGone("MessageBoxDialog");
  EXPECT_FALSE(battle.IsBattleEnding());

  WaitAndTap("SkipTutorialButton");
  WaitAndTap("MessageBoxDialog/FirstButton");
  WaitUntilGone("MessageBoxDialog");
  ASSERT_TRUE(battle.IsBattleEnding());
  // The end waits here as it would for a slow line. Meanwhile the button still asks, and a second yes changes nothing;
  // the back key asks no more.
  battle.GamePaused = true;
  WaitAndTap("SkipTutorialButton");
  WaitAndTap("MessageBoxDialog/FirstButton");
  WaitUntilGone("MessageBoxDialog");
  Back();
  Wait(0.5f);
  EXPECT_FALSE(Sees("MessageBoxDialog"));
  battle.GamePaused = false;
  BattleSteps::WaitForResult(*this);
  EXPECT_EQ(G::GameContext().BattleEndType, BattleEndType::SkipTutorial);
  ExpectLearnt(InGameTutorialStage2);
  BattleSteps::GoHome(*this);
}

// The back key with the champion held opens the skip box, which takes the card from the finger. Let go over the box's
// No, the champion stays in its card and the lesson where it was: still paused, not a tick further, its finger still
// showing, and the script never told of a release. After No the lesson goes on to its end.
TEST_F(BattleLessonsTest, AChampionHeldWhenTheSkipBoxOpensGoesBackAndTheLessonWaits) {
  LessonPupil pupil(*this);
  TutorialGameController& battle = StartTheFirstStep(pupil);
  struct Resumes : GameControlListener {
    int Count = 0;
    void OnGameResumedForTutorial() override { ++Count; }
  } resumes;
  battle.AddListener(resumes);
  const GuideGesture::Path drag = *LessonPupil::ShownDrag();
  const UnitChampion& champion = BattleSteps::Scene()->UiHandler->ChampionSlots().at(0)->BattleChampionCard->Champion;
  const int mana = battle.Player().Mana.TotalChampionMana;
  const int tick = battle.Clock.GameControlTick;

  EXPECT_TRUE(BattleSteps::LetGoOnTheBoxOfTheBackKey(*this, CanvasToScreen(Vec3(drag.Start, 0)),
                                                     CanvasToScreen(Vec3(drag.Destination, 0)),
                                                     Nls::Str("튜토리얼 스킵")));
  EXPECT_TRUE(champion.IsDeadOrDespawned());
  EXPECT_EQ(battle.Player().Mana.TotalChampionMana, mana);
  EXPECT_FALSE(Sees("InputArea"));
  EXPECT_TRUE(battle.IsGamePausedForTutorial());
  EXPECT_EQ(battle.Clock.GameControlTick, tick);
  EXPECT_EQ(resumes.Count, 0);
  battle.RemoveListener(resumes);
  // The finger and the text that the press hid come back behind the box.
  StepUntil([] { return LessonPupil::ShownDrag().has_value(); }, 5, "the finger again");
  EXPECT_TRUE(Sees("PauseText"));
  EXPECT_EQ(battle.Clock.GameControlTick, tick);
  ASSERT_TRUE(Sees("MessageBoxDialog"));
  WaitAndTap("MessageBoxDialog/SecondButton");
  WaitUntilGone("MessageBoxDialog");
  EXPECT_FALSE(battle.IsBattleEnding());

  pupil.PlayToTheResult();
  ExpectLearnt(InGameTutorialStage1);
}

// A card let go over the cards again is a slip: the lesson stands still and shows the finger once more.
// The map hint shows for its time, here 1.5 s. Wherever a whole screen left at once stops its wait, it goes.
TEST_F(BattleLessonsTest, TheMapHintGoesHoweverItsWaitEnds) {
  LessonPupil pupil(*this);
  TutorialGameController& battle = StartTheFirstStep(pupil);
  const auto hint = JsonHelper::DeserializeObject<std::shared_ptr<const TutorialTriggerAction>>(
      R"({"$type": "TutorialTriggerActionGuideMapScroll", "AniTime": 0.5, "Count": 3})");
  for (const float killedAfter : {0.0f, 0.7f, 1.45f}) {
    SCOPED_TRACE(killedAfter);
    DoTutorialTriggeredAction(battle, *hint);
    Step();
    EXPECT_TRUE(Sees("GuideMapScroll"));
    Wait(killedAfter);
    G::Animations().KillTweens();
    Step();
    EXPECT_FALSE(Sees("GuideMapScroll"));
  }
}

TEST_F(BattleLessonsTest, ShowsTheStepAgainAfterASlip) {
  LessonPupil pupil(*this);
  TutorialGameController& battle = StartTheFirstStep(pupil);
  const Vec2 card = LessonPupil::ShownDrag()->Start;
  const int tick = battle.Clock.GameControlTick;
  Drag(CanvasToScreen(Vec3(card, 0)), CanvasToScreen(Vec3(card + Vec2(200, 0), 0)));

  StepUntil([] { return LessonPupil::ShownDrag().has_value(); }, 10, "the finger again");
  EXPECT_TRUE(battle.IsGamePausedForTutorial());
  EXPECT_EQ(battle.Clock.GameControlTick, tick);
  pupil.PlayToTheResult();
  ExpectLearnt(InGameTutorialStage1);
}

// With two-tap input a tap takes the card up, and the finger and the pause text come back to show where it goes.
TEST_F(BattleLessonsTest, ShowsWhereACardTakenUpByATapGoes) {
  LessonPupil pupil(*this);
  TutorialGameController& battle = StartTheFirstStep(pupil);
  ASSERT_TRUE(G::Config().TwoTab);
  const GuideGesture::Path drag = *LessonPupil::ShownDrag();
  Tap("GameSceneChampion/Slots/BattleChampionSlot");
  Wait(0.2f);

  StepUntil([] { return LessonPupil::ShownDrag().has_value(); }, 10, "the finger again");
  EXPECT_TRUE(Sees("PauseText"));
  EXPECT_TRUE(battle.IsGamePausedForTutorial());
  TapAt(CanvasToScreen(Vec3(drag.Destination, 0)));
  StepUntil([&] { return !battle.IsGamePausedForTutorial(); }, 5, "the champion sent");
  pupil.PlayToTheResult();
  ExpectLearnt(InGameTutorialStage1);
}

// A lesson that is lost does not count, and the start button leads into it again.
TEST_F(BattleLessonsTest, IsOfferedAgainAfterALoss) {
  StartBefore(InGameTutorialStage6);
  LessonPupil(*this).WaitForBattle();
  // The tip is closed, and then the bot has the field to itself.
  WaitAndTap("TutorialSpellTipDialog/CloseButton");
  BattleSteps::WaitForResult(*this, BattleSteps::kWholeBattle);
  EXPECT_NE(G::GameContext().WinnerSide, G::GameContext().MyTeamSide);
  EXPECT_FALSE(UserExtensions::IsTutorialCompleted(G::Uc(), InGameTutorialStage6));
  BattleSteps::GoHome(*this);

  WaitAndTap("StartButton");
  LessonPupil pupil(*this);
  pupil.WaitForBattle();
  EXPECT_EQ(G::GameContext().TutorialType, InGameTutorialStage6);
  pupil.PlayToTheResult();
  ExpectLearnt(InGameTutorialStage6);
}

// Quitting the game in the middle of the first lesson and starting it again begins that lesson afresh.
TEST_F(BattleLessonsTest, BeginsAfreshWhenTheGameWasQuitInTheMiddle) {
  StartBefore(InGameTutorialStage1);
  LessonPupil first(*this);
  first.WaitForBattle();
  for (int moves = 0; moves < 3; ++moves) first.FollowOnce();
  Exit();

  Launch();
  WaitForFirstScene();
  LessonPupil again(*this);
  const TutorialGameController& battle = again.WaitForBattle();
  EXPECT_EQ(G::GameContext().TutorialType, InGameTutorialStage1);
  EXPECT_LT(battle.Clock.GameControlTick, 30);
  again.PlayToTheResult();
  ExpectLearnt(InGameTutorialStage1);
  BattleSteps::GoHome(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, BattleLessonsTest,
                         testing::Values(InGameTutorialStage1, InGameTutorialStage2, InGameTutorialStage3,
                                         InGameTutorialStage6),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace velmor
