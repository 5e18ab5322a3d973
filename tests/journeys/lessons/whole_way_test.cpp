#include "battle/simulation/control/game_context.h"
#include "battle/simulation/team/team_handler.h"
#include "core/math/random.h"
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

bool IsCompleted(UserTutorial step) { return UserExtensions::IsTutorialCompleted(G::Uc(), step); }
bool IsWon() { return G::GameContext().WinnerSide == G::GameContext().MyTeamSide; }

// A newcomer who does what the finger and the texts say, from the first lesson on.
class Newcomer {
 public:
  explicit Newcomer(GameTest& game) : _game(game), _menus(game) {}

  // The four lessons with the menu lessons between them, and the new name. The first lesson is on the screen.
  void LearnTheLessons() {
    PlayLesson(InGameTutorialStage1);
    _game.WaitAndTap("StartButton");
    PlayLesson(InGameTutorialStage2);
    _menus.LearnTheUltimateSpell();
    _menus.OpenTheLessonChest();
    _game.StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
    for (const UserTutorial stage : {InGameTutorialStage3, InGameTutorialStage6}) {
      _game.WaitAndTap("StartButton");
      PlayLesson(stage);
    }
    ChooseAName();
  }

  // The trainings are matches against a bot with no finger to follow, so the player's side is left to auto-play, and
  // plays again after a loss, as a newcomer would. Bot against bot, either side may win: the match is decided by the
  // draws that pick its seeds. Each go starts from dice of its own, so that a spark or a shake more or less in the
  // lessons before does not deal a different match.
  void PlayTraining(UserTutorial stage) {
    SCOPED_TRACE(EnumName(stage));
    constexpr uint64_t kFirstDice = 11;
    for (int tries = 0; tries < 3 && !IsCompleted(stage); ++tries) {
      *_game.Dice = Random(kFirstDice + tries);
      _game.WaitAndTap("StartButton");
      BattleSteps::WaitForStart(_game);
      EXPECT_EQ(G::GameContext().GameMode, GameModeType::Training);
      EXPECT_EQ(G::GameContext().TutorialType, stage);
      BattleSteps::StartAutoPlay();
      BattleSteps::WaitForResult(_game, BattleSteps::kWholeBattle);
      const bool won = IsWon();
      BattleSteps::GoHome(_game);
      if (won) _game.StepUntil([&] { return IsCompleted(stage); });
    }
    EXPECT_TRUE(IsCompleted(stage));
  }

  // Both open, and neither sends the player back with a toast.
  void ExpectCampaignAndShopOpen() {
    _game.Screenshot("lessons_all_done");
    _game.WaitAndTap("CampaignButton");
    ExpectPage("Campaign");
    _game.Back();
    ExpectPage("Home");
    _game.WaitAndTap("ShopButton");
    ExpectPage("Shop");
  }

 private:
  void PlayLesson(UserTutorial stage) {
    SCOPED_TRACE(EnumName(stage));
    LessonPupil pupil(_game);
    pupil.WaitForBattle();
    EXPECT_EQ(G::GameContext().TutorialType, stage);
    pupil.PlayToTheResult();
    EXPECT_TRUE(IsWon());
    BattleSteps::GoHome(_game);
    _game.StepUntil([&] { return IsCompleted(stage); });
  }

  // The lessons done, the player chooses a name and sees the league.
  void ChooseAName() {
    _game.WaitFor("ChangeUserNameDialog");
    _game.Get("ChangeUserNameDialog/InputField").Require<InputField>().SetText("Newcomer");
    _game.WaitAndTap("ChangeUserNameDialog/OkButton");
    _game.WaitUntilGone("ChangeUserNameDialog");
    _game.WaitFor("TierLevelUpDialog/Contents/Hint");
    // The first tap finishes the show, the next one closes it.
    _game.StepUntil([this] {
      if (_game.Sees("TierLevelUpDialog/Contents/Hint")) _game.Tap("TierLevelUpDialog/Contents/Hint");
      return !_game.Sees("TierLevelUpDialog");
    });
    _game.WaitAndTap("TierInfoDialog/CloseButton");
    _game.WaitUntilGone("TierInfoDialog");
    if (_game.Sees("DailyRewardDialog")) _game.WaitAndTap("DailyRewardDialog/CloseButton");
    _game.StepUntil([this] { return !TutorialHelper::IsDoingPreGametutorial() && !_game.Sees("DailyRewardDialog"); });
    EXPECT_EQ(G::Uc().User->Name, "Newcomer");
  }

  void ExpectPage(const std::string& name) {
    _game.StepUntil([&] { return G::ActivePageNavigator()->CurrentPageName() == name; }, Driver::kPatience, name);
  }

  GameTest& _game;
  MenuPupil _menus;
};

using WholeWayTest = GameTest;
using OnlineWholeWayTest = OnlineGameTest;

// Offline there are no trainings, which are matches: the lessons open the whole game.
TEST_F(WholeWayTest, LeadsANewcomerWhoFollowsTheFingerToTheWholeGame) {
  StartOffline({.TutorialCompleted = false});
  Newcomer newcomer(*this);
  newcomer.LearnTheLessons();
  newcomer.ExpectCampaignAndShopOpen();
}

TEST_F(OnlineWholeWayTest, LeadsANewcomerThroughTheLessonsAndBothTrainings) {
  StartOnline({.TutorialCompleted = false});
  Newcomer newcomer(*this);
  newcomer.LearnTheLessons();
  EXPECT_EQ(Account().Uc.User->Name, "Newcomer");
  newcomer.PlayTraining(InGameTrainingPvp1);
  newcomer.PlayTraining(InGameTrainingPvp2);
  EXPECT_TRUE(TutorialSequenceManager::IsAllInGameTutorialIncludeTrainingCompeted(G::Uc().User->Tutorial));
  newcomer.ExpectCampaignAndShopOpen();
}

}  // namespace
}  // namespace velmor
