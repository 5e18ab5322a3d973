/*
 * Checks countdowns in seconds and in ticks. A timer stores no running value of its own that the
 * tests would have to update: they move FrameTime, the fake device clock or a hand-made tick
 * clock, and the timers read the change. Elapsed time may pass the duration, while what remains
 * stops at zero and progress at one.
 */
#include <gtest/gtest.h>

#include "core/time/active_ticker.h"
#include "core/time/active_timer.h"
#include "core/time/frame_time.h"
#include "support/core/fake_clock.h"

namespace velmor {
namespace {

class CountdownTest : public testing::Test {
 protected:
  void Pass(float seconds) {
    // Quarters add up without rounding error, which lets the tests compare floats exactly.
    constexpr float kFrame = 0.25f;
    for (float passed = 0; passed < seconds; passed += kFrame) _time->BeginFrame(kFrame);
  }

  Service<FrameTime> _time;
};

TEST_F(CountdownTest, ANewOrStoppedTimerIsOver) {
  Pass(1);
  ActiveTimer fresh(TimerUpdateType::Update), stopped(TimerUpdateType::Update, 5);
  // Stop must also end a timer that is paused.
  stopped.Pause();
  stopped.Stop();
  for (const ActiveTimer& timer : {fresh, stopped}) {
    EXPECT_FALSE(timer.Active());
    EXPECT_EQ(timer.RemainTime(), 0);
    EXPECT_EQ(timer.Progress(), 1);
  }
}

TEST_F(CountdownTest, SkippingAndExtendingMoveTheEnd) {
  ActiveTimer timer(TimerUpdateType::Update);
  // Starts half a second in: 1.5 of 2 seconds remain, a quarter is done.
  timer.Start(2, 0.5f);
  EXPECT_EQ(timer.RemainTime(), 1.5f);
  EXPECT_EQ(timer.Progress(), 0.25f);
  timer.Skip(2);
  EXPECT_FALSE(timer.Active());
  EXPECT_EQ(timer.Progress(), 1);
  // The timer stood at 2.5 of 2 seconds. The overshoot is kept, so a duration of 3 leaves 0.5 and
  // not 1.
  timer.IncDuration(1);
  EXPECT_EQ(timer.RemainTime(), 0.5f);
}

TEST_F(CountdownTest, APauseFreezesTheElapsedTimeButNotTheRemainder) {
  ActiveTimer timer(TimerUpdateType::Update, 10);
  // Resuming a timer that is not paused changes nothing, just as the second Pause below does not
  // restart the pause.
  timer.Resume();
  Pass(4);
  timer.Pause();
  Pass(3);
  timer.Pause();
  // The remainder still runs down during a pause: 10 - 4 - 3. After 5 more seconds the planned end
  // has passed, yet the timer stays active with 4 elapsed. Resume then moves the end, and 6
  // seconds remain.
  EXPECT_EQ(timer.RemainTime(), 3);
  Pass(5);
  EXPECT_TRUE(timer.Active());
  EXPECT_EQ(timer.ElapsedTime(), 4);
  timer.Resume();
  EXPECT_EQ(timer.RemainTime(), 6);
  EXPECT_EQ(timer.DurationTime(), 10);
}

TEST_F(CountdownTest, EachKindReadsItsOwnClock) {
  FakeClock device;
  const ActiveTimer frame(TimerUpdateType::Update), fixed(TimerUpdateType::FixedStepUpdate),
      real(TimerUpdateType::IndependentUpdate), server(TimerUpdateType::ServerUpdate);
  _time->TimeScale = 2;
  Pass(1);
  // Passing frames does not move the fixed clock; each step has to be taken. The scale of 2
  // affects the frame clock but not the independent one.
  _time->TakeFixedStep();
  device.AdvanceSeconds(60);

  EXPECT_EQ(frame.ElapsedTime(), 2);
  EXPECT_EQ(fixed.ElapsedTime(), kFixedStep);
  EXPECT_EQ(real.ElapsedTime(), 1);
  EXPECT_EQ(server.ElapsedTime(), 60);
}

// Nothing is left of a countdown that has run out, on whichever clock it counts.
TEST_F(CountdownTest, PastItsEndACountdownHasNothingLeftAndIsOver) {
  FakeClock device;
  std::vector<ActiveTimer> timers;
  for (const TimerUpdateType type : {TimerUpdateType::Update, TimerUpdateType::FixedStepUpdate,
                                     TimerUpdateType::IndependentUpdate, TimerUpdateType::ServerUpdate}) {
    timers.emplace_back(type, 0.5f);
  }
  const ActiveTicker ticker(0.5f);
  Pass(2);
  // Takes all the steps that the two seconds have made due, so the fixed timer runs out as well.
  while (_time->TakeFixedStep()) {
  }
  device.AdvanceSeconds(2);

  for (const ActiveTimer& timer : timers) {
    EXPECT_GT(timer.ElapsedTime(), timer.DurationTime());
    EXPECT_FALSE(timer.Active());
    EXPECT_EQ(timer.RemainTime(), 0);
    EXPECT_EQ(timer.Progress(), 1);
  }
  EXPECT_GT(ticker.ElapsedTick(), ticker.DurationTick());
  EXPECT_FALSE(ticker.Active());
  EXPECT_EQ(ticker.RemainTick(), 0);
  EXPECT_EQ(ticker.RemainTime(), 0);
  EXPECT_EQ(ticker.Progress(), 1);
}

TEST_F(CountdownTest, ASecondIsThirtyTicks) {
  // Compared by bits, so that not even a change in the last place goes unnoticed.
  EXPECT_EQ(std::bit_cast<uint32_t>(kFixedStep), 0x3D088888u);
  EXPECT_EQ(ActiveTicker(0.1f).DurationTick(), 3);
  // 0.09 seconds are 2.7 ticks, and the fraction is dropped.
  EXPECT_EQ(ActiveTicker(0.09f).DurationTick(), 2);

  const ActiveTicker ticker(1.0f);
  // No fixed step is taken here, so the ticker follows the frame time.
  Pass(0.5f);
  EXPECT_EQ(ticker.DurationTick(), 30);
  EXPECT_EQ(ticker.RemainTick(), 15);
  EXPECT_FLOAT_EQ(ticker.RemainTime(), 0.5f);
}

TEST(ActiveTicker, CountsOnTheClockItIsGiven) {
  struct HandClock final : TickClock {
    int Tick = 100;
    int ReadTick(int skippedTicks) const override { return Tick + skippedTicks; }
    float TickSeconds() const override { return 0.5f; }
  } clock;

  // At half a second a tick, 5 seconds are 10 ticks. Four pass and five are skipped, which leaves
  // one.
  ActiveTicker ticker(clock, 5.0f);
  clock.Tick += 4;
  ticker.Skip(5);
  EXPECT_EQ(ticker.RemainTick(), 1);
  ++clock.Tick;
  EXPECT_FALSE(ticker.Active());
}

}  // namespace
}  // namespace velmor
