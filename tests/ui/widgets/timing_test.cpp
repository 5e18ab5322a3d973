/*
 * Runs the timing widgets on the test's own clock: each test shows a small layout, starts
 * something, advances with Wait or Step and then checks what has happened so far. Most
 * expectations sit just before and just after a deadline, so the durations and waits belong
 * together and must be changed together. ShowList supplies the scrollable list that the two
 * LayoutTweener tests share.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_system.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "support/ui/ui_test.h"
#include "ui/widgets/timing/call_back_timer.h"
#include "ui/widgets/timing/layout_tweener.h"
#include "ui/widgets/timing/number_ticker.h"
#include "ui/widgets/timing/tween_manager.h"

namespace velmor {
namespace {

class TimingTest : public UiTest {
 protected:
  // A list taller than its view.
  std::pair<ScrollView&, LayoutGroup&> ShowList() {
    // The 600 high item overflows the 200 view, which gives the normalized scroll positions used
    // below something to scroll through.
    Node& list =
        Show(R"(<ScrollView size="200"><Column name="Rows"><Node name="Item" size="600"/></Column></ScrollView>)");
    Step();
    return {list.Require<ScrollView>(), list.At("Rows").Require<LayoutGroup>()};
  }
};

TEST_F(TimingTest, ATimerCallsItsLatestActionOnceUnlessStopped) {
  auto& timer = Show("<CallBackTimer/>").Require<CallBackTimer>();
  std::string calls;
  timer.StartTimer(0.1f, [&](Node&) { calls += "a"; });
  timer.StartTimer(0.2f, [&](Node&) { calls += "b"; });
  // The second StartTimer has replaced "a", and the extra 0.3 makes the wait for "b" 0.5 seconds
  // in all. So nothing is called by 0.4, and "b" is called once in the second that follows.
  timer.IncDuration(0.3f);
  Wait(0.4f);
  EXPECT_EQ(calls, "");
  Wait(1);
  // Even a timer of zero length does not call its action inside StartTimer, so StopTimer can still
  // prevent "c".
  timer.StartTimer(0, [&](Node&) { calls += "c"; });
  timer.StopTimer();
  Step(2);
  EXPECT_EQ(calls, "b");
}

// Whether a countdown keeps the replay's time is settled when it starts.
TEST_F(TimingTest, APausedReplayHoldsATimerButNotAToast) {
  std::string calls;
  // Started before the ReplayPause service exists, so this countdown runs on while the replay is
  // paused.
  Show("<CallBackTimer/>").Require<CallBackTimer>().StartTimer(2, [&](Node&) { calls += "before "; });
  bool isPaused = true;
  std::optional<Service<ReplayPause>> replay;
  replay.emplace(ReplayPause{[&] { return isPaused; }});
  auto& inReplay = Show("<CallBackTimer/>").Require<CallBackTimer>();
  inReplay.StartTimer(2, [&](Node&) { calls += "in "; });
  G::UiManager().ShowSimpleMessageBox("Paused");
  Wait(5);
  EXPECT_FALSE(Sees("SimpleTextBoxDialog"));
  EXPECT_EQ(calls, "before ");
  isPaused = false;
  // The five paused seconds did not count: after 1.9 seconds the timer of 2 is still waiting, and
  // at 2.1 it has fired.
  Wait(1.9f);
  EXPECT_EQ(calls, "before ");
  Wait(0.2f);
  EXPECT_EQ(calls, "before in ");

  // Without a battle running, a replay's countdown holds.
  inReplay.StartTimer(1, [&](Node&) { calls += "after"; });
  // Removing the service halfway does not turn the countdown into an ordinary one: two seconds
  // pass and the timer of one second stays silent.
  replay.reset();
  Wait(2);
  EXPECT_EQ(calls, "before in ");
}

TEST_F(TimingTest, ReleasedTweensStopWhereTheyAre) {
  Node& node = Show("<Node/>");
  TweenManager tweens;
  const Sequence kept = tweens.RegisterSequence(Tweens::Sequence(&node).Append(Tweens::LocalMoveY(node, 100, 1)));
  const Sequence removed = tweens.RegisterSequence(Tweens::Sequence(&node).Append(Tweens::Scale(node, 3, 1)));
  tweens.RegisterTweener(Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear));
  Wait(0.5f);
  // Removing one sequence stops that one alone, and ReleaseTweeners then stops the single tweeners
  // but no sequence. Only ReleaseAll stops the kept one.
  tweens.RemoveSequence(removed);
  EXPECT_FALSE(removed.IsPlaying());
  EXPECT_TRUE(kept.IsPlaying());
  tweens.ReleaseTweeners();
  EXPECT_TRUE(kept.IsPlaying());
  const Vec3 stopped = node.LocalPosition();
  tweens.ReleaseAll();
  Wait(1);
  // The linear move to 100 was released after half of its second, hence about 50. The exact
  // comparison after another second shows that neither the X nor the Y move went on.
  EXPECT_NEAR(node.LocalPosition().x, 50, 1);
  EXPECT_EQ(node.LocalPosition(), stopped);
  EXPECT_LT(node.LocalScale().x, 3);
}

TEST_F(TimingTest, ATickerCountsForNineTenthsOfItsTimeAndGoesOnFromWhereItIs) {
  Node& node = Show(R"(<Label with="NumberTickerText" stringType="MoneyComma" fowardText="x"/>)");
  auto& text = node.Require<NumberTickerText>();
  // Drops the leading "x". std::stoi stops at a comma, so this reads only values below 1,000, and
  // larger ones are compared as text.
  const auto shown = [&] { return std::stoi(TextOf(node).substr(1)); };
  text.SetValue(1000);
  EXPECT_EQ(TextOf(node), "x0");
  Wait(0.5f);
  EXPECT_NEAR(shown(), 500, 1);
  // A new target in mid-count starts from the number on display, so the text must not jump back to
  // 0 or on to 1000.
  text.SetValue(1500);
  EXPECT_NEAR(shown(), 500, 1);
  Wait(0.93f);
  EXPECT_EQ(TextOf(node), "x1,500");

  text.TickTime = 0;
  // The last argument holds the count back: at 0.4 seconds the old text is still there, not even
  // replaced by the starting 0. With TickTime at 0 the final value is there by 0.6.
  text.StartTick(0, 7, 0.5f);
  Wait(0.4f);
  EXPECT_EQ(TextOf(node), "x1,500");
  Wait(0.2f);
  EXPECT_EQ(TextOf(node), "x7");
}

TEST_F(TimingTest, AListsLayoutAndScrollingRestWhileItsItemsEnter) {
  auto [scroll, rows] = ShowList();
  scroll.SetVerticalNormalizedPosition(0.5f);
  LayoutTweener tweener(&scroll, &rows);
  tweener.Play({Tweens::Scale(Get("Item"), 2, 1)}, true);
  Wait(0.5f);
  EXPECT_FALSE(scroll.Enabled() || rows.Enabled());
  // Completing early gives both components back and keeps the scroll position that was set before
  // Play.
  tweener.EnsureComplete();
  EXPECT_TRUE(scroll.Enabled() && rows.Enabled());
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);

  // With false, the end of the tween restores nothing: it lasts 0.1 seconds, yet the rows are
  // still off at 0.5. ResetLayoutGroupState has to be called, and it leaves the list at position
  // 0.
  tweener.Play({Tweens::Scale(Get("Item"), 1, 0.1f)}, false);
  Wait(0.5f);
  EXPECT_FALSE(rows.Enabled());
  tweener.ResetLayoutGroupState();
  EXPECT_TRUE(scroll.Enabled() && rows.Enabled());
  EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0);
}

// Cut short anywhere, by a whole screen left at once, the entrance still gives the list back its layout and scrolling.
TEST_F(TimingTest, AListsEntranceCutShortStillGivesItsLayoutBack) {
  auto [scroll, rows] = ShowList();
  LayoutTweener tweener(&scroll, &rows);
  // Killed before any time has passed, halfway, and just short of the full second.
  for (const float killedAfter : {0.0f, 0.5f, 0.99f}) {
    SCOPED_TRACE(killedAfter);
    scroll.SetVerticalNormalizedPosition(0.5f);
    tweener.Play({Tweens::Scale(Get("Item"), 2, 1)}, true);
    Wait(killedAfter);
    G::Animations().KillTweens();
    EXPECT_TRUE(scroll.Enabled() && rows.Enabled());
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
  }
  // Nor does one cut short switch them on under the next entrance.
  tweener.Play({Tweens::Scale(Get("Item"), 1, 1)}, true);
  // This Play interrupts the one above. If the interrupted entrance restored the list now, it
  // would do so underneath the running one.
  tweener.Play({Tweens::Scale(Get("Item"), 2, 1)}, true);
  EXPECT_FALSE(scroll.Enabled() || rows.Enabled());
}

TEST_F(TimingTest, ColoursSwingToAndFro) {
  const auto& box = Show(R"(<Box with="ImageColorTweener" from="black" to="white" loop="PingPong"/>)").Require<Image>();
  const auto& text =
      Show(R"(<Label with="TextOutlineColorTweener" duration="3.9" pingPongDuration="1" endColor="white"/>)")
          .Require<Label>();
  Wait(1);
  EXPECT_NEAR(box.Color.R, 1, 0.05);
  Wait(1);
  EXPECT_NEAR(box.Color.R, 0, 0.05);
  // Six seconds have passed by now, more than the label's 3.9. Passes of one second fit three
  // times into 3.9: there, back and there again.
  Wait(4);
  EXPECT_EQ(text.OutlineColor, Color::White()) << "three whole passes end on the far colour";
}

}  // namespace
}  // namespace velmor
