#include "tutorial/guides/guide_narration.h"

#include "core/time/frame_time.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/sound_bank.h"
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

  // Whether the typing sound started since the last look.
  bool Clicked() {
    const bool clicked = G::Audio().IsPlaying("SFX_Script");
    G::Audio().Stop("SFX_Script");
    return clicked;
  }

  GuideNarration* _narrator = nullptr;
};

// A second of silence.
std::string Silence() {
  constexpr char kHeader[] =
      "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0";
  return std::string(kHeader, sizeof kHeader - 1) + std::string(8000, '\x80');
}

// 20 letters in 2 s at a step of 1/30 s: a third of a letter a step, so one more letter every third step and a click
// on every step, the first step included, until all 20 are out after about 60 steps.
TEST_F(GuideNarrationTest, TypesItsShareOfTheLineOnEveryStepWithAClick) {
  SoundBank sounds;
  sounds.Add("SFX_Script", Sound(Silence(), {}));
  G::Audio().AddBank(sounds);
  const std::string line = "Guard the left tower";
  ASSERT_EQ(line.size(), 20u);
  const auto& text = _narrator->Balloon_Text->Text;

  _narrator->Narrate(line, 2, 1);
  std::vector<int> grewAt;
  int steps = 1;
  for (size_t shown = 0;; ++steps) {
    EXPECT_TRUE(Clicked()) << "step " << steps;
    EXPECT_EQ(text, line.substr(0, text.size()));
    ASSERT_LE(text.size(), shown + 1) << "step " << steps;
    if (text.size() > shown) grewAt.push_back(steps);
    shown = text.size();
    if (shown == line.size()) break;
    ASSERT_LT(steps, 70) << text;
    StepFrame(G::Time().FixedDeltaTime);
  }
  ASSERT_EQ(grewAt.size(), line.size());
  // The step is the float just short of 1/30 s, so the third of a letter falls a hair short on the third step.
  EXPECT_EQ(grewAt.front(), 4);
  for (size_t i = 1; i < grewAt.size(); ++i) EXPECT_EQ(grewAt[i] - grewAt[i - 1], 3) << "letter " << i + 1;
  EXPECT_NEAR(steps, 60, 2);

  // The line is out: the rest of the two seconds passes in silence, and the line stays.
  StepFrame(G::Time().FixedDeltaTime);
  EXPECT_FALSE(Clicked());
  EXPECT_EQ(text, line);
}

TEST_F(GuideNarrationTest, ALineWithNoTypingTimeIsThereAtOnceAndSilent) {
  SoundBank sounds;
  sounds.Add("SFX_Script", Sound(Silence(), {}));
  G::Audio().AddBank(sounds);
  _narrator->Narrate("Well done!", 0, 1);
  EXPECT_EQ(_narrator->Balloon_Text->Text, "Well done!");
  StepFrame(G::Time().FixedDeltaTime);
  EXPECT_FALSE(Clicked());
}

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
