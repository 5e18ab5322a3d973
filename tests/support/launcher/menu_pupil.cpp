/*
 * Walks through the menu lessons by waiting for a text from the tutorial table and then tapping
 * the node that the guide's finger points at. `Follow` and `FollowOnTo` expect each step in strict
 * order, while `FollowOn` tolerates texts that the lesson has already passed. The chest and the
 * upgrade's result are handled apart, since they are left by a close button and a tap at a fixed
 * point.
 */
#include "support/launcher/menu_pupil.h"

#include <fmt/format.h>

#include "data/rows/tutorial.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

constexpr int kChestText = 860302;
constexpr int kUpgradeResultText = 860308;

}  // namespace

void MenuPupil::Read(int textId) {
  _game.WaitFor(ByText(TutorialText::Table()[textId].Text), 30);
  _game.Wait(0.4f);
  _game.Screenshot(fmt::format("lesson_{}", textId));
  if (OnRead) OnRead(textId);
}

void MenuPupil::Follow(int textId) {
  Read(textId);
  _game.StepUntil([] { return TutorialHelper::Guide()->IsFingerTapGestureActive(); });
  _game.WaitAndTap(const_cast<Node&>(*TutorialHelper::Guide()->FingerTarget()));
}

void MenuPupil::FollowOnTo(std::string_view picture) {
  // The node pointed at on entry is remembered so that the wait ends only on a different, active
  // one. Call this while the finger is still on the old target, or the wait will look for yet
  // another change.
  const Node* before = TutorialHelper::Guide()->FingerTarget();
  _game.StepUntil([&] {
    const Node* target = TutorialHelper::Guide()->FingerTarget();
    return target && target != before && target->ActiveInHierarchy();
  });
  _game.Wait(0.4f);
  _game.Screenshot(fmt::format("lesson_{}", picture));
  if (OnFingerMoved) OnFingerMoved(picture);
  _game.WaitAndTap(const_cast<Node&>(*TutorialHelper::Guide()->FingerTarget()));
}

void MenuPupil::FollowOn(int firstText, int lastText) {
  for (int textId = firstText; textId <= lastText; ++textId) {
    // A text counts as past once a later one in the range shows or the tutorial is over. With a
    // range of 860303 to 860307, seeing 860306 while waiting for 860304 skips 860304 and 860305.
    const auto isPast = [&] {
      for (int later = textId + 1; later <= lastText; ++later) {
        if (SeesText(later)) return true;
      }
      return !TutorialHelper::IsDoingPreGametutorial();
    };
    if (textId == kChestText) {
      RevealTheChest();
      _game.WaitAndTap("OpenChestDialog/CloseButton");
      continue;
    }
    _game.StepUntil([&] { return SeesText(textId) || isPast(); }, 30, fmt::format("text {}", textId));
    // When both the text and a later one show, the text is still followed.
    if (!SeesText(textId)) continue;
    if (textId == kUpgradeResultText) {
      _game.Wait(2);
      _game.TapAt({1040, 360});
      continue;
    }
    _game.Wait(0.4f);
    const auto finger = [] { return TutorialHelper::Guide()->FingerTarget(); };
    // The text may vanish before its target can be reached, so that ends the wait too, and the
    // check after it then skips the tap.
    _game.StepUntil([&] { return !SeesText(textId) || (finger() && _game.CanReach(const_cast<Node&>(*finger()))); },
                    Driver::kPatience, fmt::format("something to tap at text {}", textId));
    if (SeesText(textId)) _game.WaitAndTap(const_cast<Node&>(*finger()));
  }
}

void MenuPupil::LearnTheUltimateSpell() {
  for (int textId = 860101; textId <= 860105; ++textId) Follow(textId);
}

void MenuPupil::OpenTheLessonChest() {
  UnlockTheChest();
  OpenTheReadyLessonChest();
}

void MenuPupil::OpenTheReadyLessonChest() {
  OpenTheChest();
  for (int textId = 860303; textId <= 860307; ++textId) Follow(textId);
  Read(kUpgradeResultText);
  _game.Wait(2);
  _game.TapAt({1040, 360});
  for (int textId = 860309; textId <= 860311; ++textId) Follow(textId);
}

void MenuPupil::UnlockAndOpenTheLessonChest() {
  UnlockTheChest();
  OpenTheChest();
}

void MenuPupil::UnlockTheChest() {
  Follow(860201);
  FollowOnTo("860201_unlock");
}

void MenuPupil::OpenTheChest() {
  Follow(860301);
  RevealTheChest();
  Read(kChestText);
  _game.WaitAndTap("OpenChestDialog/CloseButton");
}

void MenuPupil::RevealTheChest() {
  // The chest opens with a tap anywhere, and shows its cards one tap at a time.
  _game.StepUntil([&] {
    // The tap is part of the condition, so it is repeated until the text shows and the number of
    // cards need not be known.
    _game.TapAt({640, 100});
    return SeesText(kChestText);
  });
}

bool MenuPupil::SeesText(int textId) const { return _game.Sees(ByText(TutorialText::Table()[textId].Text)); }

}  // namespace velmor
