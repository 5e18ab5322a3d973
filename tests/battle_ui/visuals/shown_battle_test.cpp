/*
 * Plays battles on the drawn field and checks that drawing does not change how they run: second by
 * second, the state hash of the shown battle must equal that of an undrawn twin brought to the
 * same step. Both tests then clear the battle and expect that no object is still in use.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/event_system.h"
#include "core/time/frame_time.h"
#include "support/battle_ui/shown_field.h"

namespace velmor {
namespace {

class ShownBattleTest : public ShownFieldTest, public Referable {
 protected:
  // The second battle is drawn at a frame rate that keeps changing, as on a busy machine, and the first at 60 a second.
  void WaitSecond(int seed) {
    if (seed == 1) return Wait(1);
    // These five frames add up to about 0.166 s, so from the first of them a second takes 31
    // frames and ends near 1.038 s. _frame carries on between calls, so the next second starts
    // elsewhere in the cycle.
    constexpr float kFrames[] = {1.0f / 24, 1.0f / 144, 1.0f / 75, 0.1f, 1.0f / 240};
    for (float waited = 0; waited < 1; ++_frame) {
      const float frame = kFrames[_frame % std::size(kFrames)];
      StepFrame(frame);
      waited += frame;
    }
  }

 private:
  size_t _frame = 0;
};

TEST_F(ShownBattleTest, ABattleEndsTheSameDrawnAndUndrawnAtAnyFrameRateAndLeavesNothingBehind) {
  int endSequences = 0;
  G::EventSystem().RegisterListener<EndSequenceFinishedEvent>(this, [&](const auto&) { ++endSequences; });
  for (const int seed : {1, 2}) {
    Show(Content().DrawBattle(seed));
    StagedBattle unseen(Content().DrawBattle(seed));
    unseen.Start();
    for (int second = 0; !Battle->IsBattleFinished(); ++second) {
      WaitSecond(seed);
      while (unseen.Clock.Steps.Now < Battle->Clock.Steps.Now) unseen.Run(1);
      // The twin was brought level by steps, not by seconds, because uneven frames overshoot the
      // second.
      ASSERT_EQ(Battle->StateHash(), unseen.StateHash()) << "after " << second << " s";
      if (second % 12 == 11) Screenshot(fmt::format("field_battle{}_{:03}", seed, second));
    }
    // The count runs on over both battles, so it has to reach 1 after seed 1 and 2 after seed 2.
    StepUntil([&] { return endSequences == seed; });
    Wait(0.2f);
    Screenshot(fmt::format("field_battle{}_end", seed));
    ClearBattle();
    Wait(2);
    EXPECT_THAT(ObjectsInUse(), testing::IsEmpty());
  }
}

TEST_F(ShownBattleTest, ABattleThatIsBrokenOffLeavesNothingBehind) {
  G::Time().TimeScale = 4;
  Show(Content().DrawBattle(3));
  Wait(10);
  // Without an aura in use here, the emptiness below would prove nothing.
  ASSERT_THAT(ObjectsInUse(), testing::Contains(testing::StartsWith("aura_")));
  ClearBattle();
  Wait(1);
  EXPECT_THAT(ObjectsInUse(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmor
