#include "data/rows/tutorial.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "support/launcher/game_test.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

using enum UserTutorial;

class MenuLessonsTest : public GameTest {
 protected:
  void StartAfter(UserTutorial steps) {
    StartOffline({.TutorialCompleted = false,
                  .Edit = [steps](TrackableUserContext& uc) { LocalRules::ProgressTutorial(uc, steps); }});
    StepUntil(TutorialHelper::IsDoingPreGametutorial);
  }

  // Waits for the text with that id, and then taps what the finger points at.
  void Follow(int textId) {
    Read(textId);
    StepUntil([] { return TutorialHelper::Guide()->IsFingerTapGestureActive(); });
    WaitAndTap(const_cast<Node&>(*TutorialHelper::Guide()->FingerTarget()));
  }
  void Read(int textId) {
    WaitFor(ByText(TutorialText::Table()[textId].Text), 30);
    Wait(0.4f);
    Screenshot(fmt::format("lesson_{}", textId));
  }
  void ExpectLessonToEndAtHome() {
    StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
    EXPECT_EQ(G::ActivePageNavigator()->CurrentPageName(), "Home");
    EXPECT_TRUE(CanReach("StartButton"));
  }
  static bool IsCompleted(UserTutorial step) { return UserExtensions::IsTutorialCompleted(G::Uc(), step); }
};

TEST_F(MenuLessonsTest, ShowsTheUltimateSpellAndLetsNothingElseBeTouched) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
  Read(860101);
  EXPECT_FALSE(CanReach("StartButton"));
  Back();
  EXPECT_FALSE(Sees("MessageBoxDialog"));

  for (int textId = 860101; textId <= 860105; ++textId) Follow(textId);
  ExpectLessonToEndAtHome();
  EXPECT_TRUE(IsCompleted(GuideForGainUltimateSpell));
}

// With no card in the first spell slot the spell's dialog cannot open, so the lesson lets go of the screen.
TEST_F(MenuLessonsTest, EndsTheUltimateSpellLessonOnAnEmptyFirstSpellSlot) {
  StartOffline({.TutorialCompleted = false, .Edit = [](TrackableUserContext& uc) {
                  LocalRules::ProgressTutorial(uc,
                                               InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
                  UserTeam team = UserExtensions::GetMainTeam(uc);
                  team.SpellCardId0 = 0;
                  uc.Teams.Set(UserExtensions::GetMainTeamId(uc), team);
                }});
  StepUntil(TutorialHelper::IsDoingPreGametutorial);
  Follow(860101);
  Follow(860102);
  StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
  Back();
  StepUntil([] { return G::ActivePageNavigator()->CurrentPageName() == "Home"; });
}

TEST_F(MenuLessonsTest, LeadsFromALockedChestToAnUpgradedChampionInTheDeck) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  const std::vector<int> championsBefore = UserExtensions::GetMainTeam(G::Uc()).GetChampionCards();
  Follow(860201);
  WaitAndTap("ChestOpenDialog/UnlockButton");

  Follow(860301);
  StepUntil([&] {
    TapAt({640, 100});
    return Sees(ByText(TutorialText::Table()[860302].Text));
  });
  Read(860302);
  WaitAndTap("OpenChestDialog/CloseButton");
  for (int textId = 860303; textId <= 860307; ++textId) Follow(textId);
  Read(860308);
  Wait(2);
  TapAt({1040, 360});
  for (int textId = 860309; textId <= 860311; ++textId) Follow(textId);

  ExpectLessonToEndAtHome();
  EXPECT_TRUE(IsCompleted(DevOpenTutorialChestAll));
  const int champion = UserExtensions::GetMainTeam(G::Uc()).GetChampionCards()[0];
  EXPECT_EQ(std::ranges::count(championsBefore, champion), 0);
  EXPECT_EQ(G::Uc().ChampionCards[champion].Level, 2);
}

// Without the gold for the upgrade the lesson stops before the champion, rather than wait for an upgrade that cannot
// be.
TEST_F(MenuLessonsTest, EndsTheChampionLessonWhenTheUpgradeIsOutOfReach) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  Follow(860201);
  WaitAndTap("ChestOpenDialog/UnlockButton");
  Follow(860301);
  StepUntil([&] {
    TapAt({640, 100});
    return Sees(ByText(TutorialText::Table()[860302].Text));
  });
  WaitAndTap("OpenChestDialog/CloseButton");
  ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 0); });
  Follow(860303);
  Follow(860304);
  StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
  EXPECT_FALSE(Sees(ByText(TutorialText::Table()[860305].Text)));
  Back();
  StepUntil([] { return G::ActivePageNavigator()->CurrentPageName() == "Home"; });
}

TEST_F(MenuLessonsTest, AStoppedLessonGivesTheScreenBack) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
  Read(860101);
  TutorialHelper::TerminateTutorial();
  ExpectLessonToEndAtHome();
}

}  // namespace
}  // namespace velmor
