/*
 * Feeds pointer and key events into an Input and checks what the following frames show of them.
 * Events gather between frames and BeginFrame moves on to the next; pointer events that arrive
 * together may be spread over several frames.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/system/window.h"

namespace velmor {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// A frame without a touch adds nothing, so asking for more frames than phases also proves that no
// touch lingers.
std::vector<TouchPhase> PhasesOfFrames(Input& input, int frames) {
  std::vector<TouchPhase> phases;
  for (int i = 0; i < frames; ++i) {
    input.BeginFrame();
    for (const Touch& touch : input.Touches()) phases.push_back(touch.Phase);
  }
  return phases;
}

TEST(InputTest, ClicksWithinOneFrameAreEachGivenAHeldFrame) {
  Input input;
  for (int click = 0; click < 2; ++click) {
    input.PointerDown({10, 10});
    input.PointerUp({10, 10});
  }
  EXPECT_THAT(PhasesOfFrames(input, 9), ElementsAre(Began, Stationary, Ended, Began, Stationary, Ended));
}

TEST(InputTest, ADragIsClampedAndHeldWhereItLifts) {
  Input input;
  input.PointerMove({5, 5});
  EXPECT_THAT(PhasesOfFrames(input, 1), IsEmpty());
  input.PointerDown({100, 100});
  EXPECT_THAT(PhasesOfFrames(input, 2), ElementsAre(Began, Stationary));

  input.PointerMove({300, 100});
  // Move and lift fall before one frame, which shows the lift's place as a move; the touch ends a
  // frame later. (5000, -40) is clamped to (1280, 0), and the change is counted from the press at
  // (100, 100).
  input.PointerUp({5000, -40});
  EXPECT_THAT(PhasesOfFrames(input, 1), ElementsAre(Moved));
  EXPECT_EQ(input.Touches()[0].Position, glm::vec2(1280, 0));
  EXPECT_EQ(input.Touches()[0].DeltaPosition, glm::vec2(1180, -100));
  EXPECT_THAT(PhasesOfFrames(input, 3), ElementsAre(Ended));
}

TEST(InputTest, LosingFocusCancelsTheTouchAndSwallowsItsLift) {
  Window window({});
  Input input;
  input.PointerDown({100, 100});
  input.BeginFrame();
  // The notice is handed out by PumpEvents, which also cancels the touch in the Input; the lift
  // after that gives no Ended.
  window.Post(WindowNotice::FocusLost);
  EXPECT_THAT(window.PumpEvents(input), ElementsAre(WindowNotice::FocusLost));
  input.PointerUp({200, 100});
  EXPECT_THAT(PhasesOfFrames(input, 4), ElementsAre(Canceled));
}

TEST(InputTest, KeysKeepTheirOrderAndLastOneFrame) {
  Input input;
  input.Compose("하");
  input.Type("한");
  input.Press(Key::Backspace);
  input.Back();
  input.BeginFrame();
  // The typed syllable clears the one still being composed, and the keystrokes keep the order they
  // were sent in.
  EXPECT_THAT(input.Keystrokes(), ElementsAre(Keystroke("한"), Keystroke(Key::Backspace)));
  EXPECT_EQ(input.Composition(), "");
  EXPECT_TRUE(input.BackPressed());
  input.BeginFrame();
  EXPECT_TRUE(input.Keystrokes().empty());
  EXPECT_FALSE(input.BackPressed());
}

}  // namespace
}  // namespace velmor
