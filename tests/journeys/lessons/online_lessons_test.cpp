#include "battle/simulation/control/game_context.h"
#include "battle/simulation/team/team_handler.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/canvas/controls/input_field.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/session/session.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/lesson_pupil.h"
#include "support/launcher/menu_pupil.h"
#include "support/launcher/online_game_test.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

using enum UserTutorial;

class OnlineLessonsTest : public OnlineGameTest {
 protected:
  static bool IsCompleted(UserTutorial step) { return UserExtensions::IsTutorialCompleted(G::Uc(), step); }
  static bool IsWon() { return G::GameContext().WinnerSide == G::GameContext().MyTeamSide; }

  void PlayLesson(UserTutorial stage) {
    SCOPED_TRACE(EnumName(stage));
    LessonPupil pupil(*this);
    pupil.WaitForBattle();
    EXPECT_EQ(G::GameContext().TutorialType, stage);
    pupil.PlayToTheResult();
    EXPECT_TRUE(IsWon());
    BattleSteps::GoHome(*this);
    StepUntil([&] { return IsCompleted(stage); });
  }

  // The trainings are matches against a bot with no finger to follow, so the player's side is left to auto-play, and
  // plays again after a loss, as a newcomer would.
  void PlayTraining(UserTutorial stage) {
    SCOPED_TRACE(EnumName(stage));
    for (int tries = 0; tries < 3 && !IsCompleted(stage); ++tries) {
      WaitAndTap("StartButton");
      BattleSteps::WaitForStart(*this);
      EXPECT_EQ(G::GameContext().GameMode, GameModeType::Training);
      EXPECT_EQ(G::GameContext().TutorialType, stage);
      BattleSteps::StartAutoPlay();
      BattleSteps::WaitForResult(*this, BattleSteps::kWholeBattle);
      const bool won = IsWon();
      BattleSteps::GoHome(*this);
      if (won) StepUntil([&] { return IsCompleted(stage); });
    }
    EXPECT_TRUE(IsCompleted(stage));
  }

  void ExpectPage(const std::string& name) {
    StepUntil([&] { return G::ActivePageNavigator()->CurrentPageName() == name; }, kPatience, name);
  }
};

// The whole way of a newcomer against the server: four lessons with the menu lessons between them, the new name, the
// two trainings, and then a home page on which the campaign and the shop are open.
TEST_F(OnlineLessonsTest, LeadANewcomerWhoFollowsTheFingerToTheWholeGame) {
  StartOnline({.TutorialCompleted = false});
  MenuPupil menus(*this);

  PlayLesson(InGameTutorialStage1);
  WaitAndTap("StartButton");
  PlayLesson(InGameTutorialStage2);
  menus.LearnTheUltimateSpell();
  menus.OpenTheLessonChest();
  StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
  for (const UserTutorial stage : {InGameTutorialStage3, InGameTutorialStage6}) {
    WaitAndTap("StartButton");
    PlayLesson(stage);
  }
  // The lessons done, the player chooses a name and sees the league.
  WaitFor("ChangeUserNameDialog");
  Get("ChangeUserNameDialog/InputField").Require<InputField>().SetText("Newcomer");
  WaitAndTap("ChangeUserNameDialog/OkButton");
  WaitUntilGone("ChangeUserNameDialog");
  WaitFor("TierLevelUpDialog/Contents/Hint");
  // The first tap finishes the show, the next one closes it.
  StepUntil([this] {
    if (Sees("TierLevelUpDialog/Contents/Hint")) Tap("TierLevelUpDialog/Contents/Hint");
    return !Sees("TierLevelUpDialog");
  });
  WaitAndTap("TierInfoDialog/CloseButton");
  WaitUntilGone("TierInfoDialog");
  if (Sees("DailyRewardDialog")) WaitAndTap("DailyRewardDialog/CloseButton");
  StepUntil([this] { return !TutorialHelper::IsDoingPreGametutorial() && !Sees("DailyRewardDialog"); });
  EXPECT_EQ(Account().Uc.User->Name, "Newcomer");

  PlayTraining(InGameTrainingPvp1);
  PlayTraining(InGameTrainingPvp2);

  EXPECT_TRUE(TutorialSequenceManager::IsAllInGameTutorialIncludeTrainingCompeted(G::Uc().User->Tutorial));
  Screenshot("lessons_all_done");
  WaitAndTap("CampaignButton");
  ExpectPage("Campaign");
  Back();
  ExpectPage("Home");
  WaitAndTap("ShopButton");
  ExpectPage("Shop");
}

}  // namespace
}  // namespace velmor
