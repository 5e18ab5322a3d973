/*
 * Drives a small puppet with animation clips parsed from inline XML and checks what the clips
 * move, call and refuse. The fixture registers the component and supplies the clip text before it
 * builds the scene, which refers to both. Tests then start clips through the Animation component,
 * let time run, and read results from the nodes and from the marks that clip events leave.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/scene/component_registry.h"
#include "support/core/printers.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

struct Puppet : Component {
  VELMOR_COMPONENT(Puppet, Component, Tint, OnMark)

  Color Tint;
  std::string Marks;
  std::function<void()> Then;

  void OnMark(const std::string& mark) {
    Marks += mark;
    if (Then) Then();
  }
};

class ClipTest : public EngineTest {
 protected:
  ClipTest() {
    G::Components().Add<Puppet>();
    // The last keys of show lie at 1, which makes it one second long; its event without a time
    // fires there.
    Assets.Files["Moves.clip"] = R"xml(
      <Clips>
        <Clip name="show">
          <Track tint="0: #000000; 1: #ffffff00"/>
          <Track node="Arm" pos="0: 0 0; 0.5: 10 0; 1: 10 20 InQuad" active="0: false; 0.25: true; 0.75: false"/>
          <Event call="OnMark(e)"/>
          <Event time="0.5" call="OnMark(m)"/>
        </Clip>
        <Clip name="walk" loop="true">
          <Track node="Leg" move="0: 0 4; 1: 0 8"/>
          <Track node="Tail" optional="true" turn="0: 0; 1: 90"/>
          <Event time="0" call="OnMark(s)"/>
        </Clip>
        <Clip name="idle" length="1" loop="true"/>
      </Clips>)xml";
    _root = &Build(R"(
      <Puppet with="Animation" clips="Moves"><Node><Node name="Arm"/><Node name="Leg" pos="0 100"/></Node></Puppet>)");
  }

  Animation& Player() const { return _root->Require<Animation>(); }
  Puppet& Body() const { return _root->Require<Puppet>(); }
  float LegHeight() const { return _root->At("Node/Leg").LocalPosition().y; }

  Node* _root;
};

TEST_F(ClipTest, DrivesPropertiesAndCallsEvents) {
  const Node& arm = _root->At("Node/Arm");
  Player().Play();
  EXPECT_FALSE(arm.ActiveSelf());
  Wait(0.25f);
  EXPECT_TRUE(arm.ActiveSelf());
  EXPECT_NEAR(arm.LocalPosition().x, 5, 1e-2);
  EXPECT_NEAR(Body().Tint.A, 0.75f, 1e-3);
  Wait(0.25f);
  EXPECT_TRUE(arm.ActiveSelf());
  Wait(0.25f);
  EXPECT_FALSE(arm.ActiveSelf());
  // InQuad shapes the way to the key that names it: at 0.75 half of the last stretch has passed,
  // so y is 20 * 0.25 = 5.
  EXPECT_NEAR(arm.LocalPosition().y, 5, 1e-2);
  EXPECT_EQ(Body().Marks, "m");
  Wait(0.25f);
  EXPECT_EQ(Body().Marks, "me");
  EXPECT_EQ(arm.LocalPosition(), Vec3(10, 20, 0));
  EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(ClipTest, AJumpToTheEndFinishesTheClipAndARewindRepeatsIt) {
  Player().Play("show");
  Wait(0.6f);
  Player().Play("show");
  EXPECT_NEAR(Player().NormalizedTime(), 0.6f, 1e-3);
  Player().Rewind();
  Player().SetNormalizedTime(1);
  Body().Then = [&] { Player().Play("idle"); };
  Step();
  // The first m is from the run up to 0.6. The jump passes both events again, and e still comes
  // although the callback at m has already asked for idle.
  EXPECT_EQ(Body().Marks, "mme");
  EXPECT_EQ(Body().Tint.A, 0);
  EXPECT_EQ(Player().PlayingClip(), "idle");
}

TEST_F(ClipTest, LoopsAtItsOwnSpeedUntilDeactivated) {
  Player().SetClipSpeed("walk", 2);
  Player().Play("walk");
  Wait(1.25f);
  // At double speed 1.25 seconds are 2.5 turns of the clip, so the offset is halfway from 4 to 8
  // and adds 6 to the resting 100. Turns begin at 0, 1 and 2, with one s each.
  EXPECT_NEAR(LegHeight(), 106, 1e-2);
  EXPECT_EQ(Body().Marks, "sss");
  _root->SetActive(false);
  _root->SetActive(true);
  EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(ClipTest, ACrossFadeReturnsUndrivenLimbsToRest) {
  Player().Play("walk");
  Player().CrossFade("idle", 0.5f);
  EXPECT_EQ(LegHeight(), 104);
  Wait(0.25f);
  // The fade starts from the pose held at the switch: halfway from 104 to 100 is 102, where a walk
  // still running would give 102.5.
  EXPECT_NEAR(LegHeight(), 102, 1e-2);
  Wait(0.5f);
  EXPECT_EQ(LegHeight(), 100);
}

TEST_F(ClipTest, ALaterFileReplacesAClipAndAutoPlayStartsIt) {
  Assets.Files["Own.clip"] = R"(<Clip name="show"><Track scale="0: 2; 3: 1"/></Clip>)";
  // Leg serves walk; Arm can be absent because the show that needs it has been replaced.
  Node& node = Build(R"(<Puppet with="Animation" clips="Moves Own" autoPlay="true"><Node name="Leg"/></Puppet>)");
  EXPECT_EQ(node.LocalScale(), Vec3(2));
  EXPECT_EQ(node.Require<Animation>().GetClip("show")->Length, 3);
  ExpectError("has no clip \"fly\"");
  EXPECT_FALSE(node.Require<Animation>().Play("fly"));
}

TEST_F(ClipTest, MistakesFailTheTemplate) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Track node='Wing' pos='1: 0'/>", ".clip:2: Wing: pos: there is no such node below Test"},
      {"<Track glow='1: 0'/>", ".clip:2: .: glow: the node has no such property"},
      {"<Track pos='1: up'/>", ".clip:2: .: pos: expected a number"},
      {"<Track pos='1: 0; 0: 1'/>", ".clip:2: pos needs keys in order of time"},
      {"<Track pos='1: 0 Wobbly'/>", ".clip:2: there is no ease Wobbly"},
      {"<Event time='1' call='OnNothing'/>", "has a handler OnNothing"},
      {"", ".clip:1: the clip has no length"},
  };
  for (int i = 0; const auto& [line, message] : cases) {
    const std::string name = "Bad" + std::to_string(i++);
    Assets.Files[name + ".clip"] = "<Clip name='a'>\n" + line + "</Clip>";
    EXPECT_THAT([&] { Build("<Animation active='false' clips='" + name + "'/>"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace velmor
