#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <type_traits>

#include "data/rows/tutorial.h"
#include "engine/canvas/controls/scroll_view.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/chests.h"
#include "screens/cards/spell_info_dialog.h"
#include "screens/cards/unit_card_info_dialogs.h"
#include "screens/deck/card_selection.h"
#include "support/launcher/game_test.h"
#include "support/launcher/menu_pupil.h"
#include "support/launcher/online_game_test.h"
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

// Plays the menu's lessons, offline or online, from a player who has done the steps before.
template <class Game>
class LessonTestOf : public Game {
 protected:
  MenuPupil Pupil{*this};

  void StartAfter(UserTutorial steps) {
    const SavedPlayer player{.TutorialCompleted = false,
                             .Edit = [steps](TrackableUserContext& uc) { LocalRules::ProgressTutorial(uc, steps); }};
    if constexpr (std::is_base_of_v<OnlineGameTest, Game>) {
      this->StartOnline(player);
    } else {
      this->StartOffline(player);
    }
    this->StepUntil(TutorialHelper::IsDoingPreGametutorial);
  }
  void ExpectToEndAtHome() {
    this->StepUntil([] { return !TutorialHelper::IsDoingPreGametutorial(); }, 30);
    this->Step(3);
    EXPECT_EQ(G::ActivePageNavigator()->CurrentPageName(), "Home");
    EXPECT_TRUE(this->CanReach("StartButton"));
  }
  // The champion out of the lesson's chest is upgraded once, and in the deck.
  static void ExpectTheNewChampionInTheDeck(const std::vector<int>& championsBefore) {
    const int champion = UserExtensions::GetMainTeam(G::Uc()).GetChampionCards()[0];
    EXPECT_EQ(std::ranges::count(championsBefore, champion), 0);
    EXPECT_EQ(G::Uc().ChampionCards[champion].Level, 2);
  }
};

// A lifted control keeps a wheel or a drag to itself. Nothing behind the lesson's curtain moves under the player's
// hand, its list least of all; only the lesson brings a card to the middle. Whatever the gesture did, the lesson then
// goes on to its end.
class LessonTest : public LessonTestOf<GameTest> {
 protected:
  // Reads the text that asks for the lifted control, and touches the control as the case says, checking after each
  // frame that its list is neither dragged nor gliding, and stays where it was until the step is done.
  void Touch(const Lifted& target, const Gesture& touch);
  void FollowOn(int firstText, int lastText) { Pupil.FollowOn(firstText, lastText); }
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
  ExpectTheNewChampionInTheDeck(championsBefore);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LiftedControlTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return fmt::format("{}_{}", info.param.Target->Name, info.param.Touch.Name);
                         });

// A lesson's step whose control sends a request when it is tapped, at each depth to which the lessons lift.
struct AskingStep {
  std::string_view Name;
  // The text that asks for the tap.
  int Text;
  // How many requests of the kind that the tap sends have reached the server.
  size_t (*Sent)(const server::TestServer& server);
};

template <RecordClass Request>
size_t SentOf(const server::TestServer& server) {
  return server.ReceivedOf<Request>().size();
}

const AskingStep kAskingSteps[]{
    // Lifted under the dialogs.
    {"TutorialChest", 860301, SentOf<PqOpenTutorialChest>},
    // Lifted over them, in the champion card's dialog.
    {"UpgradeButton", 860307, SentOf<PqLevelUpChampionCard>},
};

// While the server has yet to answer the tap on a lifted control, the input's curtain and the request indicator cover
// that control as they cover everything else: a second tap sends nothing. The answer to the first then takes the
// lesson on to its end.
class HeldReplyTest : public LessonTestOf<OnlineGameTest>, public testing::WithParamInterface<AskingStep> {};

TEST_P(HeldReplyTest, ASecondTapSendsNothing) {
  constexpr float kHeldSeconds = 3;
  const AskingStep& step = GetParam();
  StartAfter(InGameTutorialStage1 | InGameTutorialStage2 | GuideForGainUltimateSpell);
  const std::vector<int> championsBefore = UserExtensions::GetMainTeam(G::Uc()).GetChampionCards();
  Pupil.UnlockTheChest();
  // The chest's lesson begins once its countdown is over.
  Pupil.Read(860301);
  Pupil.FollowOn(860301, step.Text - 1);
  Pupil.Read(step.Text);
  StepUntil([] { return TutorialHelper::Guide()->IsFingerTapGestureActive(); });
  Node& control = const_cast<Node&>(*TutorialHelper::Guide()->FingerTarget());
  StepUntil([&] { return CanReach(control); });
  const Vec2 at = PointOf(control);
  G::UiManager().ShowInvisibleCurtain();
  EXPECT_FALSE(CanReach(control)) << "under the input's curtain";
  G::UiManager().HideCurtain();

  const size_t sentBefore = step.Sent(Server);
  Server.ReplyDelaySeconds = kHeldSeconds;
  TapAt(at);
  StepUntil([&] { return step.Sent(Server) > sentBefore; });
  EXPECT_GT(G::UiManager().CallingCount(), 0);
  EXPECT_FALSE(CanReach(control)) << "under the request indicator";
  TapAt(at);
  Wait(kHeldSeconds / 2);
  TapAt(at);
  Server.ReplyDelaySeconds = 0;
  StepUntil([] { return G::UiManager().CallingCount() == 0; }, kHeldSeconds * 2);
  Wait(1);
  EXPECT_EQ(step.Sent(Server), sentBefore + 1);

  Pupil.FollowOn(step.Text + 1, kLastChampionText);
  ExpectToEndAtHome();
  EXPECT_EQ(SentOf<PqLevelUpChampionCard>(Server), 1);
  ExpectTheNewChampionInTheDeck(championsBefore);
  EXPECT_EQ(Account().Uc.User->Gold, G::Uc().User->Gold);
}

INSTANTIATE_TEST_SUITE_P(Lessons, HeldReplyTest, testing::ValuesIn(kAskingSteps),
                         [](const testing::TestParamInfo<AskingStep>& info) { return std::string(info.param.Name); });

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
