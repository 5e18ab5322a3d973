#include "core/events/event_system.h"
#include "core/time/clock.h"
#include "data/rows/tutorial.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "support/core/log_capture.h"
#include "support/launcher/game_test.h"
#include "support/launcher/menu_pupil.h"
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

  MenuPupil Pupil{*this};
  void Follow(int textId) { Pupil.Follow(textId); }
  void Read(int textId) { Pupil.Read(textId); }
  // A lesson that was stopped gives the screen back a fixed step later.
  void ExpectLessonToEndAtHome() {
    StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
    Step(3);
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

  Pupil.LearnTheUltimateSpell();
  ExpectLessonToEndAtHome();
  EXPECT_TRUE(IsCompleted(GuideForGainUltimateSpell));
}

// A locked chest's own little hand waits while the lesson's finger points at something else, so that the player is
// shown one thing to tap.
TEST_F(MenuLessonsTest, AChestsOwnHandWaitsWhileTheLessonPoints) {
  constexpr int kLockedChest = 10010101;
  StartOffline({.TutorialCompleted = false, .Edit = [](TrackableUserContext& uc) {
                  LocalRules::ProgressTutorial(uc,
                                               InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
                  uc.Chests.Clear();
                  uc.Chests.Set(1, {.ChestId = kLockedChest, .OpenableTime = Clock::ServiceMinTime()});
                }});
  StepUntil(TutorialHelper::IsDoingPreGametutorial);
  Read(860101);
  EXPECT_FALSE(Sees("NormalChestSlot/Tap"));

  Pupil.LearnTheUltimateSpell();
  ExpectLessonToEndAtHome();
  TutorialHelper::HideFingerTapGesture();
  Step(2);
  EXPECT_TRUE(Sees("NormalChestSlot/Tap"));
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
  Pupil.OpenTheLessonChest();

  ExpectLessonToEndAtHome();
  EXPECT_TRUE(IsCompleted(DevOpenTutorialChestAll));
  const int champion = UserExtensions::GetMainTeam(G::Uc()).GetChampionCards()[0];
  EXPECT_EQ(std::ranges::count(championsBefore, champion), 0);
  EXPECT_EQ(G::Uc().ChampionCards[champion].Level, 2);
}

// Each text of the deck's part of the lesson leaves in sight what the step is about: the card the finger is on, the
// deck's places, into which the champion goes, and the tabs with their badges; in the card's dialog, its skills and
// what the upgrade costs and brings.
TEST_F(MenuLessonsTest, TheChampionLessonsTextsCoverNothingTheStepIsAbout) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  std::vector<int> checked;
  Pupil.OnRead = [&](int textId) {
    if (textId < 860305 || textId == 860308) return;
    checked.push_back(textId);
    const Rect text = RectOf("SequenceGuideText");
    std::vector<Node*> inSight;
    if (Node* finger = const_cast<Node*>(TutorialHelper::Guide()->FingerTarget())) inSight.push_back(finger);
    const auto addWhole = [&](Node& node) { node.ForEach([&](Node& part) { inSight.push_back(&part); }); };
    if (textId == 860307) {
      addWhole(Get("ChampionCardInfoDialog/SkillPage"));
      addWhole(Get("ChampionCardInfoDialog/BottomUis"));
    } else {
      for (const char* place : {"Champions/Place0", "Champions/Place1", "Champions/Place2"})
        inSight.push_back(&Get(place));
      for (const char* tab : {"Deck/OverviewTab", "Deck/ChampionTab", "Deck/SpellTab", "Deck/RuneTab"})
        addWhole(Get(tab));
    }
    for (Node* node : inSight) {
      EXPECT_FALSE(text.Overlaps(RectOf(*node))) << "text " << textId << " covers " << node->Path();
    }
    if (textId == 860306) {
      // Nor does the finger hide the price in the card's menu, or the caption of the use button under it.
      const Rect finger = RectOf("FingerTapGesture/Finger");
      for (const char* price : {"UpgradeButton/Coin", "UpgradeButton/CostText"})
        EXPECT_FALSE(finger.Overlaps(RectOf(price))) << price;
      const Rect use = RectOf("UseButton/Text");
      const float letters = Get("UseButton/Text").Require<Label>().PreferredWidth();
      EXPECT_FALSE(finger.Overlaps(Rect::FromCenter(use.Center(), {letters, use.Height})));
    }
    if (textId == 860307) {
      // Nor does the finger hide the upgrade's price.
      Screenshot("lesson_upgrade_button");
      EXPECT_FALSE(RectOf("FingerTapGesture/Finger").Overlaps(RectOf("ChampionCardInfoDialog/UpgradeButton/Price")));
    }
  };
  Pupil.OpenTheLessonChest();
  EXPECT_EQ(checked, (std::vector<int>{860305, 860306, 860307, 860309, 860310, 860311}));
}

// Without the gold for the upgrade the lesson stops before the champion, rather than wait for an upgrade that cannot
// be.
TEST_F(MenuLessonsTest, EndsTheChampionLessonWhenTheUpgradeIsOutOfReach) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  Pupil.UnlockAndOpenTheLessonChest();
  ChangeUser([](TrackableUserContext& uc) { uc.User.Set(&UserData::Gold, 0); });
  Follow(860303);
  Follow(860304);
  StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
  EXPECT_FALSE(Sees(ByText(TutorialText::Table()[860305].Text)));
  Back();
  StepUntil([] { return G::ActivePageNavigator()->CurrentPageName() == "Home"; });
}

// The screens have a fixed step to react to a stop before the curtain, the texts and the finger go; a lesson started
// within that step keeps its own.
TEST_F(MenuLessonsTest, AStoppedLessonGivesTheScreenBackAStepLater) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
  Read(860101);
  TutorialHelper::TerminateTutorial();
  EXPECT_FALSE(TutorialHelper::IsDoingPreGametutorial());
  EXPECT_FALSE(CanReach("StartButton"));
  EXPECT_TRUE(Sees(ByText(TutorialText::Table()[860101].Text)));
  Step(3);
  EXPECT_TRUE(CanReach("StartButton"));
  EXPECT_FALSE(Sees(ByText(TutorialText::Table()[860101].Text)));

  G::EventSystem().Trigger(TutorialStartEvent{GuideForGainUltimateSpell});
  Read(860101);
  TutorialHelper::TerminateTutorial();
  G::EventSystem().Trigger(TutorialStartEvent{GuideForGainUltimateSpell});
  Step(3);
  EXPECT_TRUE(TutorialHelper::IsDoingPreGametutorial());
  EXPECT_FALSE(CanReach("StartButton"));
  Pupil.LearnTheUltimateSpell();
  ExpectLessonToEndAtHome();
}

// However a guided lesson ends early, the log names the step that ended it.
TEST_F(MenuLessonsTest, AnEarlyEndNamesTheStepThatEndedIt) {
  StartOffline();
  WaitFor("StartButton");
  auto& texts = const_cast<TutorialPreGameTextSequence&>(*std::ranges::find(
      TutorialPreGameTextSequence::Table(), GuideForGainUltimateSpell, &TutorialPreGameTextSequence::TutorialType));
  texts.TutorialType = UserTutorial::None;
  ExpectError(
      "[ProcessStartUltimateSpellTutorial() : Terminated because TutorialPreGameTextSequence is invalid.] "
      "TutorialType=GuideForGainUltimateSpell");
  G::EventSystem().Trigger(TutorialStartEvent{GuideForGainUltimateSpell});
  texts.TutorialType = GuideForGainUltimateSpell;
  ExpectLessonToEndAtHome();

  // With no lesson chest in the slots, the chest's step finds none.
  ExpectError("[MainScene_Home::FindTutorialChestSlot() : Tutorial is terminated because TutorialForcedReward chest");
  ChangeUser([](TrackableUserContext& uc) { uc.Chests.Clear(); });
  G::EventSystem().Trigger(TutorialStartEvent{UnlockSecondTutorialChest});
  EXPECT_TRUE(TutorialHelper::IsDoingPreGametutorial());
  ExpectLessonToEndAtHome();
}

}  // namespace
}  // namespace velmor
