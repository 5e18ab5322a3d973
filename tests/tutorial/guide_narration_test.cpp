#include "tutorial/guides/guide_narration.h"

#include "engine/animation/animation_system.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

class GuideNarrationTest : public EngineTest {
 protected:
  GuideNarrationTest() {
    G::Components().Add<GuideNarration>();
    _narrator = &Build(R"(<GuideNarration><Node name="Balloon"><Label name="Balloon_Text"/></Node></GuideNarration>)")
                     .Require<GuideNarration>();
  }

  GuideNarration* _narrator = nullptr;
};

// A line takes 0.2 s to slide in, 1 s to type, 1 s on show and then 0.5 s to slide out. Wherever a whole screen left at
// once stops it, the narrator either says the whole line or is gone, and never stands half-way with nothing to say.
TEST_F(GuideNarrationTest, IsNeverLeftHalfWayOut) {
  for (const float killedAfter : {0.1f, 1.5f, 2.2f, 2.45f}) {
    SCOPED_TRACE(killedAfter);
    _narrator->Narrate("Hello", 1, 1);
    Wait(killedAfter);
    const bool wasLeaving = killedAfter > 2;
    G::Animations().KillTweens();
    Step();
    EXPECT_EQ(_narrator->GetNode().ActiveSelf(), !wasLeaving);
  }
  Wait(3);
  EXPECT_FALSE(_narrator->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace velmor
