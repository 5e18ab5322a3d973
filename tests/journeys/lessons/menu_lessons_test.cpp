#include <algorithm>
#include <functional>
#include <iterator>

#include "core/events/event_system.h"
#include "core/time/clock.h"
#include "data/rows/tutorial.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_graph.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "net/session/session.h"
#include "screens/deck/main_scene_deck_champion.h"
#include "screens/home/chest_slots.h"
#include "support/core/log_capture.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/game_test.h"
#include "support/launcher/lesson_pupil.h"
#include "support/launcher/menu_pupil.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"
#include "ui/navigation/page_navigator.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {
namespace {

using enum UserTutorial;

class MenuLessonsTest : public GameTest {
 protected:
  // With `edit` giving the player what the case is about, once the lessons before it are done.
  void StartAfter(UserTutorial steps, std::function<void(TrackableUserContext&)> edit = {}) {
    StartOffline({.TutorialCompleted = false, .Edit = [steps, edit = std::move(edit)](TrackableUserContext& uc) {
                    LocalRules::ProgressTutorial(uc, steps);
                    if (edit) edit(uc);
                  }});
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
    EXPECT_TRUE(CanReach("StatBar/Gem/PlusButton"));
    ExpectNothingLifted();
  }
  // However a lesson ended, what it lifted above its curtain is back in its place, on any page.
  static void ExpectNothingLifted() {
    const Node* lifted = G::SceneGraph().FindFirst(
        [](Node& node) {
          const auto* lift = node.GetComponent<SortingOverride>();
          return lift && lift->Enabled() && lift->KeepsDrags;
        },
        Inactive::Include);
    EXPECT_EQ(lifted, nullptr) << lifted->Path() << " is still lifted";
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
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll, [](TrackableUserContext& uc) {
    uc.Chests.Clear();
    uc.Chests.Set(1, {.ChestId = kLockedChest, .OpenableTime = Clock::ServiceMinTime()});
  });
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
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll, [](TrackableUserContext& uc) {
    UserTeam team = UserExtensions::GetMainTeam(uc);
    team.SpellCardId0 = 0;
    uc.Teams.Set(UserExtensions::GetMainTeamId(uc), team);
  });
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

// The card's menu opens with the card, and the lesson goes on to its upgrade button at once: no moment without a text
// or a finger comes between the two.
TEST_F(MenuLessonsTest, GoesFromTheChosenCardStraightToItsUpgrade) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  Pupil.UnlockAndOpenTheLessonChest();
  for (int textId = 860303; textId <= 860305; ++textId) Follow(textId);
  const auto& tab = Get("Champions").Require<MainScene_Deck_Champion>();
  StepUntil([&] { return tab.IsReadyCardMenuStepForTutorial(); });
  const Node& upgrade = Get("Champions/VerticalLayout/Rows/CardSlots/CardMenus/Panel/UpgradeButton");
  StepUntil([&] { return TutorialHelper::Guide()->FingerTarget() == &upgrade; }, 0.1f, "the finger on the upgrade");
  EXPECT_TRUE(Sees(ByText(TutorialText::Table()[860306].Text)));
}

// Each finger points at the control it asks for, and each text leaves in sight that control and what the step is
// about: the deck's places and the tabs with their badges on the deck page, the spells' texts, the dialog that a
// step opens, the card out of the chest, the card's picture, skills and price in its dialog, and the gains of an
// upgrade.
class MenuLessonsLookTest : public MenuLessonsTest {
 protected:
  // The steps looked at.
  std::vector<std::string> Checked;

  void LookAtEveryStep();
  std::vector<Node*> Whole(std::initializer_list<std::string_view> paths) const;
  // What the step is about, by text id, or by the picture of a step in which the finger moved on.
  std::vector<Node*> InSight(std::string_view step) const;
  void Check(std::string_view step);
  // At home, where the finger is left on the battle button.
  void LookAtTheEnd(std::string_view picture);
  // Follows one lesson from its start, looks at each of its steps and at its end, and counts the steps looked at.
  void LookThrough(UserTutorial steps, void (MenuPupil::*lesson)(), std::string_view endPicture, size_t stepCount) {
    StartAfter(steps);
    LookAtEveryStep();
    (Pupil.*lesson)();
    LookAtTheEnd(endPicture);
    EXPECT_EQ(Checked.size(), stepCount);
  }
};

void MenuLessonsLookTest::LookAtTheEnd(std::string_view picture) {
  ExpectLessonToEndAtHome();
  Wait(0.4f);
  Screenshot(picture);
  EXPECT_EQ(TutorialHelper::Guide()->FingerTarget(), &Get("StartButton"));
  Check(picture);
}

std::vector<Node*> MenuLessonsLookTest::Whole(std::initializer_list<std::string_view> paths) const {
  std::vector<Node*> nodes;
  for (const std::string_view path : paths) Get(std::string(path)).ForEach([&](Node& part) { nodes.push_back(&part); });
  return nodes;
}

std::vector<Node*> MenuLessonsLookTest::InSight(std::string_view step) const {
  const auto onTheDeckPage = [&](std::initializer_list<std::string_view> paths) {
    std::vector<Node*> nodes = Whole(paths);
    std::ranges::copy(Whole({"Deck/OverviewTab", "Deck/ChampionTab", "Deck/SpellTab", "Deck/RuneTab"}),
                      std::back_inserter(nodes));
    return nodes;
  };
  if (step == "860102" || step == "860304") return onTheDeckPage({});
  if (step == "860103") {
    return onTheDeckPage({"Spells/Place0", "Spells/Place1", "Spells/Place2", "Spells/Place3", "Spells/Place4",
                          "Spells/Place5", "Spells/Place6", "Spells/Place7"});
  }
  // The text on the spell's dialog stands low on it, over its last line of figures but beside the card.
  if (step == "860104") return Whole({"SpawnSpellInfoDialog/Card"});
  if (step == "860105") return onTheDeckPage({"Spells/CardSlots"});
  if (step == "860201_unlock") return Whole({"ChestOpenDialog/Contents"});
  if (step == "860302") return Whole({"OpenChestDialog/GoodsSlots"});
  if (step == "860305" || step == "860306" || step == "860309" || step == "860310")
    return onTheDeckPage({"Champions/Place0", "Champions/Place1", "Champions/Place2"});
  if (step == "860307")
    return Whole(
        {"ChampionCardInfoDialog/Card", "ChampionCardInfoDialog/SkillPage", "ChampionCardInfoDialog/BottomUis"});
  if (step == "860308") return Whole({"CardUpgradeDialog/Status"});
  if (step == "860311") return onTheDeckPage({"Champions/CardSlots"});
  return {};
}

void MenuLessonsLookTest::Check(std::string_view step) {
  const Node* finger = TutorialHelper::Guide()->FingerTarget();
  if (finger && finger->ActiveInHierarchy()) {
    const Vec2 tip = CanvasToScreen(Get("FingerTapGesture").LocalToWorld(Vec3(0)));
    EXPECT_TRUE(RectOf(*const_cast<Node*>(finger)).Contains(tip))
        << "in " << step << " the finger points beside " << finger->Path();
  }
  const char* textPath = step == "860302" ? "OpenChestGuideText" : "SequenceGuideText";
  if (!Sees(textPath)) return;
  const Rect text = RectOf(textPath);
  std::vector<Node*> nodes = InSight(step);
  if (finger) nodes.push_back(const_cast<Node*>(finger));
  if (finger && RectOf(*const_cast<Node*>(finger)).Overlaps(text))
    ADD_FAILURE() << "in " << step << " the text covers the finger's target";
  // What draws something: not a row that lays others out, nor a label with no text.
  const auto isSeen = [](const Node& node) {
    const Label* label = node.GetComponent<Label>();
    return node.ActiveInHierarchy() && node.GetComponent<Graphic>() && (!label || !label->Text.empty());
  };
  for (Node* node : nodes) {
    if (isSeen(*node) && node != finger)
      EXPECT_FALSE(text.Overlaps(RectOf(*node))) << "in " << step << " the text covers " << node->Path();
  }
  Checked.emplace_back(step);
}

void MenuLessonsLookTest::LookAtEveryStep() {
  Pupil.OnRead = [this](int textId) {
    Check(std::to_string(textId));
    if (textId < 860306 || textId > 860308) return;
    const Rect finger = RectOf("FingerTapGesture/Finger");
    if (textId == 860306) {
      // Nor does the finger hide the price in the card's menu, or the caption of the use button under it.
      for (const char* price : {"UpgradeButton/Coin", "UpgradeButton/CostText"})
        EXPECT_FALSE(finger.Overlaps(RectOf(price))) << price;
      const Rect use = RectOf("UseButton/Text");
      const float letters = Get("UseButton/Text").Require<Label>().PreferredWidth();
      EXPECT_FALSE(finger.Overlaps(Rect::FromCenter(use.Center(), {letters, use.Height})));
    }
    // Nor the upgrade's price in the card's dialog, nor the gains that it shows.
    if (textId == 860307) EXPECT_FALSE(finger.Overlaps(RectOf("ChampionCardInfoDialog/UpgradeButton/Price")));
    if (textId == 860308) {
      for (const char* gain : {"Hp/UpgradeValue", "PhysicalDamage/UpgradeValue"})
        EXPECT_FALSE(finger.Overlaps(RectOf(gain))) << gain;
    }
  };
  Pupil.OnFingerMoved = [this](std::string_view picture) { Check(picture); };
}

TEST_F(MenuLessonsLookTest, OfTheUltimateSpell) {
  LookThrough(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll, &MenuPupil::LearnTheUltimateSpell,
              "lesson_860105_home", 5);
}

TEST_F(MenuLessonsLookTest, OfTheLessonChest) {
  LookThrough(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell, &MenuPupil::OpenTheLessonChest,
              "lesson_860311_home", 13);
}

// Once home, the ultimate spell's lesson always leaves the finger on the battle button, the champion's only while a
// tutorial battle is still to be won, and the chest's unlocking none: there the home page's own hint follows once the
// chest's dialog has gone.
class LessonEndTest : public MenuLessonsTest {
 protected:
  void ExpectFingerOnTheBattleButton(bool isOnIt) {
    StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
    Step(3);
    EXPECT_EQ(G::ActivePageNavigator()->CurrentPageName(), "Home");
    EXPECT_EQ(TutorialHelper::Guide()->FingerTarget(), isOnIt ? &Get("StartButton") : nullptr);
  }
};

TEST_F(LessonEndTest, OfTheUltimateSpellEvenWithEveryBattleWon) {
  // Such a player is offered no lesson at home.
  StartOffline();
  WaitFor("StartButton");
  G::EventSystem().Trigger(TutorialStartEvent{GuideForGainUltimateSpell});
  Pupil.LearnTheUltimateSpell();
  ExpectFingerOnTheBattleButton(true);
}

// The finger that such a player is left with points at nothing once a dialog covers the button: it goes with it.
TEST_F(LessonEndTest, OfTheUltimateSpellGoesWithTheFirstDialog) {
  StartOffline();
  WaitFor("StartButton");
  G::EventSystem().Trigger(TutorialStartEvent{GuideForGainUltimateSpell});
  Pupil.LearnTheUltimateSpell();
  ExpectFingerOnTheBattleButton(true);
  WaitAndTap("OptionButton");
  StepUntil([] { return G::UiManager().GetLastModalHandleForTopBar().has_value(); });
  Step();
  EXPECT_FALSE(Sees("FingerTapGesture"));
}

// A step that the player has done already needs no finger, whatever has become of its control: home by another way
// while the back button is out of reach, the lesson ends as it would have.
TEST_F(LessonEndTest, OfTheUltimateSpellWhenHomeAnotherWay) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
  for (int textId = 860101; textId <= 860104; ++textId) Follow(textId);
  Node& back = Get("TopBar/Back/GoBackButton");
  const Vec2 at = back.AnchoredPosition();
  back.SetAnchoredPosition({-5000, 0});
  // No picture: this screen has lost its back button, and the lesson's own picture of the step is the one to keep.
  WaitFor(ByText(TutorialText::Table()[860105].Text));
  G::ActivePageNavigator()->GoTo("Home");
  ExpectFingerOnTheBattleButton(true);
  back.SetAnchoredPosition(at);
}

TEST_F(LessonEndTest, OfTheChestsUnlocking) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  Follow(860201);
  Pupil.FollowOnTo("860201_unlock");
  ExpectFingerOnTheBattleButton(false);
  WaitUntilGone("ChestOpenDialog");
  Step(2);
  EXPECT_EQ(TutorialHelper::Guide()->FingerTarget(), &Get("StartButton"));
}

TEST_F(LessonEndTest, OfTheChampionWithEveryBattleWon) {
  StartAfter(DevInGameTutorialAll | GuideForGainUltimateSpell | ChangeUserName);
  Pupil.OpenTheLessonChest();
  ExpectFingerOnTheBattleButton(false);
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
  ExpectNothingLifted();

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

// A lesson started over another takes its place at once: the screens hear of no end between the two, and of one end
// when the last of them is over.
TEST_F(MenuLessonsTest, ALessonStartedOverAnotherKeepsOneRunning) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
  Read(860101);
  struct Listener : Referable {
    int Ends = 0;
  } heard;
  G::EventSystem().RegisterListener<TutorialSequenceEndEvent>(&heard, [&heard] { ++heard.Ends; });
  G::EventSystem().Trigger(TutorialStartEvent{GuideForGainUltimateSpell});
  EXPECT_TRUE(TutorialHelper::IsDoingPreGametutorial());
  EXPECT_EQ(heard.Ends, 0);

  Pupil.LearnTheUltimateSpell();
  ExpectLessonToEndAtHome();
  EXPECT_EQ(heard.Ends, 1);
}

// The chest's lesson waits for the countdown of a lesson chest: one that is ready to open already is not what it asks
// for.
TEST_F(MenuLessonsTest, TheChestsLessonWaitsForACountdownBesideAReadyChest) {
  constexpr int kLessonChest = 10110101;
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell, [](TrackableUserContext& uc) {
    uc.Chests.Clear();
    uc.Chests.Set(1, {.ChestId = kLessonChest, .OpenableTime = Clock::ServiceMinTime()});
    uc.Chests.Set(2, {.ChestId = kLessonChest, .OpenableTime = Clock::ServiceNow().AddSeconds(-1)});
  });
  Read(860201);
  Wait(3);
  EXPECT_TRUE(TutorialHelper::IsDoingPreGametutorial());
  EXPECT_TRUE(Sees(ByText(TutorialText::Table()[860201].Text)));

  Follow(860201);
  Pupil.FollowOnTo("860201_unlock");
  StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); });
  EXPECT_TRUE(IsCompleted(UnlockSecondTutorialChest));
  EXPECT_TRUE(G::Uc().Chests[1].IsInProgress());
  EXPECT_TRUE(G::Uc().Chests[2].IsOpenable());
}

// The chest's countdown ran out during the last lesson battle, so the chest's lesson starts as the player comes home.
// The goods bar's plus buttons would lead to the shop, away from the chest that the lesson is about to lift: they
// stay hidden while a lesson runs, and a tap where they were does nothing.
TEST_F(MenuLessonsTest, KeepsThePlayerHomeForTheChestAfterTheLastBattle) {
  // Less than the battle lasts.
  constexpr int kCountdownSeconds = 20;
  StartOffline({.TutorialCompleted = false, .Edit = [](TrackableUserContext& uc) {
                  LocalRules::ProgressTutorial(uc, InGameTutorialStage1 | InGameTutorialStage2 | InGameTutorialStage3 |
                                                       GuideForGainUltimateSpell | UnlockSecondTutorialChest);
                  for (const auto slotId : uc.Chests.Keys()) {
                    UserChest counted = uc.Chests[slotId];
                    if (!IsTutorialChest(counted)) continue;
                    counted.OpenableTime = Clock::ServiceNow().AddSeconds(kCountdownSeconds);
                    uc.Chests.Set(slotId, counted);
                  }
                }});
  // Where the plus buttons are, while they show.
  const StatBar& bar = *G::StatBar();
  const Vec2 gemPlus = PointOf(*bar.Accessor.Gem_PlusButton);
  const Vec2 goldPlus = PointOf(*bar.Accessor.Gold_PlusButton);
  WaitAndTap("StartButton");
  LessonPupil battle(*this);
  battle.WaitForBattle();
  EXPECT_EQ(G::GameContext().TutorialType, InGameTutorialStage6);
  battle.PlayToTheResult();
  BattleSteps::GoHome(*this);
  StepUntil(TutorialHelper::IsDoingPreGametutorial);
  EXPECT_FALSE(bar.Accessor.Gem_PlusButton->ActiveInHierarchy());
  Back();
  TapAt(gemPlus);
  TapAt(goldPlus);
  Step(3);
  EXPECT_EQ(G::ActivePageNavigator()->CurrentPageName(), "Home");

  Pupil.OpenTheReadyLessonChest();
  EXPECT_TRUE(IsCompleted(OpenSecondTutorialChest));
  // The last lesson, the new name, follows at once.
  WaitFor("ChangeUserNameDialog");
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
