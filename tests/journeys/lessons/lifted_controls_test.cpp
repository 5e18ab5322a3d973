#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "data/rows/tutorial.h"
#include "engine/canvas/controls/scroll_view.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "screens/cards/spell_info_dialog.h"
#include "screens/cards/unit_card_info_dialogs.h"
#include "screens/deck/card_selection.h"
#include "support/launcher/game_test.h"
#include "support/launcher/menu_pupil.h"
#include "tutorial/menu/menu_lesson.h"
#include "ui/guide/menu_guide.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

using enum UserTutorial;

constexpr int kUpgradeResultText = 860308;
constexpr int kLastChampionText = 860311;
constexpr int kLastSpellText = 860105;

// What a lesson lifts for the player to tap.
struct Lifted {
  std::string_view Name;
  // The text that asks for it.
  int Text;
  // Whether the player has done what the text asks. The list is the one that the control lies in.
  bool (*IsDone)(const ScrollView& list);
};

const Lifted kChampionCard{"ChampionCard", 860305, [](const ScrollView& list) {
                             return list.GetNode().Require<CardSelection>().Selected() != nullptr;
                           }};
const Lifted kUpgradeCardMenu{"UpgradeCardMenu", 860306,
                              [](const ScrollView&) { return IsOnTop<ChampionCardInfoDialog>(); }};
const Lifted kSpellSlot{"SpellSlot", 860103, [](const ScrollView&) { return IsOnTop<SpellInfoDialog>(); }};

// What the player does on the lifted control, in screen units with y up.
struct Gesture {
  std::string_view Name;
  // Wheel notches, positive away from the player; or else a drag by that much.
  float Notches = 0;
  Vec2 Drag{0};
  // A tap first, and the drag at once after it.
  bool TapsFirst = false;
};

constexpr Gesture kWheelAway{.Name = "WheelAway", .Notches = 1};
constexpr Gesture kWheelTowards{.Name = "WheelTowards", .Notches = -1};
constexpr Gesture kDrags[]{
    {.Name = "Drag20Down", .Drag = {0, -20}},
    {.Name = "Drag80Up", .Drag = {0, 80}},
    {.Name = "Drag300Up", .Drag = {0, 300}},
    {.Name = "Drag300Down", .Drag = {0, -300}},
};
constexpr Gesture kTapAndDrag{.Name = "TapAndDrag300Up", .Drag = {0, 300}, .TapsFirst = true};

struct Case {
  const Lifted* Target;
  Gesture Touch;

  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.Target->Name << " " << c.Touch.Name; }
};

// Each of them moved the list before lifted controls kept their drags. The card and the place are pointed at with
// their list at its top, and the menu's button with its list at its foot, where a wheel notch the other way has
// nothing to move; a tap on the button or the place opens a dialog, which takes the drag after it.
std::vector<Case> Cases() {
  std::vector<Case> cases{{&kChampionCard, kWheelTowards},
                          {&kChampionCard, kTapAndDrag},
                          {&kUpgradeCardMenu, kWheelAway},
                          {&kSpellSlot, kWheelTowards}};
  for (const Lifted* target : {&kChampionCard, &kUpgradeCardMenu, &kSpellSlot}) {
    for (const Gesture& drag : kDrags) cases.push_back({target, drag});
  }
  return cases;
}

// A lifted control keeps a wheel or a drag to itself. Nothing behind the lesson's curtain moves under the player's
// hand, its list least of all; only the lesson brings a card to the middle. Whatever the gesture did, the lesson then
// goes on to its end.
class LessonTest : public GameTest {
 protected:
  MenuPupil Pupil{*this};

  void StartAfter(UserTutorial steps) {
    StartOffline({.TutorialCompleted = false,
                  .Edit = [steps](TrackableUserContext& uc) { LocalRules::ProgressTutorial(uc, steps); }});
    StepUntil(TutorialHelper::IsDoingPreGametutorial);
  }

  // Reads the text that asks for the lifted control, and touches the control as the case says, checking after each
  // frame that its list is neither dragged nor gliding, and stays where it was until the step is done.
  void Touch(const Lifted& target, const Gesture& touch);
  // Taps what the finger points at, text after text, from the first text to the last, and closes the upgrade's
  // result. A text that the lesson has already gone past is left out.
  void FollowOn(int firstText, int lastText);
  void ExpectToEndAtHome() {
    StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); }, 30);
    Step(3);
    EXPECT_EQ(G::ActivePageNavigator()->CurrentPageName(), "Home");
    EXPECT_TRUE(CanReach("StartButton"));
  }

 private:
  bool SeesText(int textId) const { return Sees(ByText(TutorialText::Table()[textId].Text)); }
};

void LessonTest::Touch(const Lifted& target, const Gesture& touch) {
  Pupil.Read(target.Text);
  StepUntil([] { return TutorialHelper::Guide()->IsFingerTapGestureActive(); });
  Node& control = const_cast<Node&>(*TutorialHelper::Guide()->FingerTarget());
  ASSERT_TRUE(CanReach(control));
  const ScrollView& list = *control.GetComponentInParent<ScrollView>();
  const Vec2 listAt = list.Content->AnchoredPosition();
  const Vec2 middle = PointOf(control);
  // The first frame that goes wrong tells enough.
  int frame = 0;
  std::string fault;
  const auto check = [&] {
    ++frame;
    const Vec2 at = list.Content->AnchoredPosition();
    if (!fault.empty()) return;
    if (list.IsDragging()) fault = "is dragged";
    if (list.Velocity != Vec2(0)) fault = fmt::format("glides at {} {}", list.Velocity.x, list.Velocity.y);
    if (at != listAt && !target.IsDone(list))
      fault = fmt::format("has moved from {} {} to {} {}", listAt.x, listAt.y, at.x, at.y);
    if (!fault.empty()) ADD_FAILURE() << "In frame " << frame << " of the gesture the list " << fault;
  };
  const auto stepAndCheck = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      check();
    }
  };

  if (touch.Notches != 0) {
    TurnWheel(control, touch.Notches);
    check();
  } else {
    if (touch.TapsFirst) {
      TapAt(middle);
      check();
      EXPECT_FALSE(CanReach(control)) << "the picked card goes back under the curtain";
    }
    TouchDown(middle);
    check();
    constexpr int kMoveFrames = 15;
    for (int i = 1; i <= kMoveFrames; ++i) {
      TouchMove(middle + touch.Drag * (static_cast<float>(i) / kMoveFrames));
      check();
    }
    stepAndCheck(15);
    TouchUp();
    check();
  }
  stepAndCheck(30);
}

void LessonTest::FollowOn(int firstText, int lastText) {
  for (int textId = firstText; textId <= lastText; ++textId) {
    const auto isPast = [&] {
      for (int later = textId + 1; later <= lastText; ++later) {
        if (SeesText(later)) return true;
      }
      return !TutorialHelper::IsDoingPreGametutorial();
    };
    StepUntil([&] { return SeesText(textId) || isPast(); }, 30, fmt::format("text {}", textId));
    if (!SeesText(textId)) continue;
    if (textId == kUpgradeResultText) {
      Wait(2);
      TapAt({1040, 360});
      continue;
    }
    Wait(0.4f);
    const auto finger = [] { return TutorialHelper::Guide()->FingerTarget(); };
    StepUntil([&] { return !SeesText(textId) || (finger() && CanReach(const_cast<Node&>(*finger()))); }, kPatience,
              fmt::format("something to tap at text {}", textId));
    if (SeesText(textId)) WaitAndTap(const_cast<Node&>(*finger()));
  }
}

class LiftedControlTest : public LessonTest, public testing::WithParamInterface<Case> {};

TEST_P(LiftedControlTest, KeepsItsListStillAndTheLessonGoesOn) {
  const auto [target, touch] = GetParam();
  if (target == &kSpellSlot) {
    StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
    const int ultimate = UserExtensions::GetMainTeam(G::Uc()).GetSpellCard(0);
    FollowOn(860101, kSpellSlot.Text - 1);
    Touch(*target, touch);
    FollowOn(kSpellSlot.Text, kLastSpellText);
    ExpectToEndAtHome();
    EXPECT_TRUE(UserExtensions::IsTutorialCompleted(G::Uc(), GuideForGainUltimateSpell));
    EXPECT_EQ(UserExtensions::GetMainTeam(G::Uc()).GetSpellCard(0), ultimate);
    return;
  }

  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  const std::vector<int> championsBefore = UserExtensions::GetMainTeam(G::Uc()).GetChampionCards();
  Pupil.UnlockAndOpenTheLessonChest();
  FollowOn(860303, target->Text - 1);
  Touch(*target, touch);
  FollowOn(target->Text, kLastChampionText);
  ExpectToEndAtHome();
  const int champion = UserExtensions::GetMainTeam(G::Uc()).GetChampionCards()[0];
  EXPECT_EQ(std::ranges::count(championsBefore, champion), 0);
  EXPECT_EQ(G::Uc().ChampionCards[champion].Level, 2);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LiftedControlTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return fmt::format("{}_{}", info.param.Target->Name, info.param.Touch.Name);
                         });

// The use button of the card's menu, carried out of the window with its list: the lesson brings it back into view,
// before it points and while it waits.
TEST_F(LessonTest, BringsWhatItPointsAtIntoView) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  Pupil.UnlockAndOpenTheLessonChest();
  FollowOn(860303, kUpgradeResultText);
  StepUntil([] { return IsNoDialogOpen(); });
  ScrollView& list = Get("Champions/VerticalLayout").Require<ScrollView>();
  list.SetVerticalNormalizedPosition(1);
  Step();
  EXPECT_FALSE(CanReach("Champions/VerticalLayout/Rows/CardSlots/CardMenus/Panel/UseButton"));
  Pupil.Read(860309);
  StepUntil([] { return TutorialHelper::Guide()->IsFingerTapGestureActive(); });
  EXPECT_TRUE(CanReach(const_cast<Node&>(*TutorialHelper::Guide()->FingerTarget())));

  list.SetVerticalNormalizedPosition(1);
  Step(2);
  EXPECT_TRUE(CanReach(const_cast<Node&>(*TutorialHelper::Guide()->FingerTarget())));
  FollowOn(860309, kLastChampionText);
  ExpectToEndAtHome();
}

// The server's answer that the input waits for goes in the end: the lesson waits for it, however long it takes, and
// does not give up on a control that only the request indicator covers. The ultimate spell's lesson counts as learnt
// from its start, so once ended it would never come back.
TEST_F(LessonTest, WaitsForTheServerRatherThanEnd) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
  G::UiManager().ShowCalling();
  Wait(4);
  EXPECT_TRUE(TutorialHelper::IsDoingPreGametutorial());
  G::UiManager().HideCalling();
  FollowOn(860101, kLastSpellText);
  ExpectToEndAtHome();
}

// A control that nothing can bring into reach ends the lesson, rather than leave the player nothing to touch.
TEST_F(LessonTest, EndsRatherThanPointAtWhatCannotBeTouched) {
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | DevOpenTutorialChestAll);
  FollowOn(860101, 860104);
  Node& back = Get("TopBar/Back/GoBackButton");
  const Vec2 at = back.AnchoredPosition();
  back.SetAnchoredPosition({-5000, 0});
  StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); }, 5, "the lesson to end");
  back.SetAnchoredPosition(at);
  Back();
  StepUntil([] { return G::ActivePageNavigator()->CurrentPageName() == "Home"; });
}

}  // namespace
}  // namespace velmor
