#include "battle/simulation/control/game_context.h"
#include "data/rules/tutorial_sequence.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "net/session/session.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/lesson_pupil.h"
#include "tutorial/script/tutorial_game_controller.h"

namespace velmor {
namespace {

using enum UserTutorial;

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
};

TEST_P(BattleLessonsTest, IsWonByDoingOnlyWhatTheFingerAndTheTipsSay) {
  const UserTutorial stage = GetParam();
  StartBefore(stage);
  LessonPupil pupil(*this);
  pupil.WaitForBattle();
  EXPECT_EQ(G::GameContext().TutorialType, stage);
  pupil.PlayToTheResult();
  Screenshot(fmt::format("lesson_result_{}", EnumName(stage)));

  const GameContext& context = G::GameContext();
  EXPECT_EQ(context.WinnerSide, context.MyTeamSide);
  EXPECT_TRUE(UserExtensions::IsTutorialCompleted(G::Uc(), stage));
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
  BattleSteps::WaitForResult(*this);
  const GameContext& context = G::GameContext();
  EXPECT_EQ(context.WinnerSide, context.MyTeamSide);
  EXPECT_TRUE(UserExtensions::IsTutorialCompleted(G::Uc(), InGameTutorialStage2));
  BattleSteps::GoHome(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, BattleLessonsTest, testing::Values(InGameTutorialStage1, InGameTutorialStage2, InGameTutorialStage3,
                                                                         InGameTutorialStage6),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace velmor
