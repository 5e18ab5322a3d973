/*
 * Checks that the pointing hand follows a target that moves or disappears during the gesture. The
 * guide asks for its path through a callback that reads `Target` and `IsThere`, so a test steers a
 * running gesture by changing those two fields between steps.
 */
#include <gmock/gmock.h>

#include "engine/scene/component_registry.h"
#include "support/engine/test_engine.h"
#include "tutorial/guides/guide_gesture.h"

namespace velmor {
namespace {

class GuideGestureTest : public EngineTest {
 protected:
  GuideGestureTest() {
    // Registered first, so that `Build` knows the tag in the markup.
    G::Components().Add<GuideGesture>();
    _finger = &Build(R"(<GuideGesture>
  <Node name="Hand" active="false">
    <Node name="ChampionSlot"/><Node name="SpellSlot"/><Node name="UltimateSpellSlot"/>
    <Node name="FingerReleased"/><Node name="FingerPressed"/>
  </Node>
</GuideGesture>)")
                   .Require<GuideGesture>();
  }

  // Points from the card at (0, 0) to wherever `Target` is now, while `IsThere`.
  GuideGesture::Guide Towards() {
    return {.FindPath = [this] { return IsThere ? std::optional(GuideGesture::Path{{0, 0}, Target}) : std::nullopt; },
            .AniTime = 1,
            .DelayTime = 1};
  }
  Vec2 HandAt() const { return Vec2(_finger->Hand->Position()); }

  Vec2 Target{100, 0};
  bool IsThere = true;
  GuideGesture* _finger = nullptr;
};

// The press takes 0.4 s, the move 1 s and the rest on the destination 0.2 s.
TEST_F(GuideGestureTest, EndsOnAWalkingTargetAndCopiesWhereItIsNow) {
  _finger->Show(Towards());
  Wait(0.5f);
  ASSERT_TRUE(_finger->Hand->ActiveSelf());
  // The target walks from 100 to 40 during the move.
  for (int frame = 0; frame < 30; ++frame) {
    Target.x -= 2;
    Step();
  }
  EXPECT_EQ(_finger->ShownPath()->Destination, Target);
  Wait(0.45f);
  EXPECT_NEAR(glm::distance(HandAt(), Target), 0, 0.01f);
  // The hand is resting on the destination by now, so even a sudden jump must be followed within
  // one step.
  Target.x = -50;
  Step();
  EXPECT_EQ(HandAt(), Target) << "it keeps on the target until it lets go";
}

TEST_F(GuideGestureTest, GivesUpTheRepetitionWhenItsTargetIsGoneAndComesBackWithIt) {
  _finger->Show(Towards());
  // 0.8 s falls within the move, which runs from 0.4 s to 1.4 s.
  Wait(0.8f);
  IsThere = false;
  Step();
  EXPECT_FALSE(_finger->Hand->ActiveSelf());
  EXPECT_FALSE(_finger->ShownPath());
  IsThere = true;
  // Half of the 1 s in `DelayTime`; the wait after it goes past the end of the pause.
  Wait(0.5f);
  EXPECT_FALSE(_finger->ShownPath()) << "it waits out the pause between repetitions";
  Wait(1);
  EXPECT_TRUE(_finger->Hand->ActiveSelf());
  EXPECT_EQ(_finger->ShownPath()->Destination, Target);
}

}  // namespace
}  // namespace velmor
