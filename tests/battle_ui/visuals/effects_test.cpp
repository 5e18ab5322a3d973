/*
 * Checks how an effect description becomes a node in the scene: its place, direction, scale,
 * parent, movement, lifetime and the errors for bad values. Play writes a description as JSON,
 * spawns a small probe effect from the pool and initialises it with the summoners as actor and
 * target. The tests then step the battle and read the node. A returned reference that has turned
 * false means that the effect went back to the pool, either at its end or because its description
 * was refused.
 */
#include <gmock/gmock.h>

#include "battle_ui/visuals/effects/effect_component.h"
#include "battle_ui/visuals/effects/effect_manager.h"
#include "battle_ui/visuals/effects/effect_parts.h"
#include "core/records/json_helper.h"
#include "core/time/frame_time.h"
#include "engine/scene/scene_graph.h"
#include "support/battle_ui/shown_field.h"
#include "support/core/log_capture.h"

namespace velmor {
namespace {

// Allows a distance of 0.01 and serves points, directions, scales and texture offsets alike.
MATCHER_P(IsAt, expected, "") { return Distance(arg, expected) < 0.01f; }

class EffectsTest : public ShownFieldTest {
 protected:
  // The probe file is added before anything asks for it. Its particles do not follow the node's
  // scale by themselves, so a test can see whether their start size was scaled.
  EffectsTest() {
    Assets.Files["Effect/probe.xml"] =
        R"(<Model><Particles with="ScalableParticleSystem" startSize="0.5" followScale="false"/></Model>)";
    Show(IdleBattle());
  }

  // Cast by the left summoner at (-22, 0, 0), at the point (-12, 0, 0) and towards +z.
  PooledRef Play(std::string_view members, const UnitObject* target = nullptr) {
    // The given members come after the default duration, so a case that names DurationSeconds
    // again replaces it, as the one with a duration of 0 does.
    const auto description = std::make_shared<EffectDescription>(
        JsonHelper::DeserializeObject<EffectDescription>(fmt::format(R"({{"DurationSeconds": 0.5, {}}})", members)));
    const SkillEffect effect{description, "probe", Battle->Left().Summoner, target, {-12, 0, 0}, kForward, {}};
    const PooledRef shown = EffectManager::SpawnEffect(effect.Path, {});
    shown->GetOrAddComponent<EffectComponent>().Init(effect, Visuals->AnchorOf(effect.Actor),
                                                     Visuals->AnchorOf(target));
    return shown;
  }
};

TEST_F(EffectsTest, ADescriptionPlacesTurnsAndScalesItsEffect) {
  // The left summoner stands at x = -22 facing +x, the right one at 22 facing -x. Offsets follow
  // the effect's own direction: 2 forward from the actor gives -20, and from the target 20.
  // Scaling to the actor stretches z by the distance from -12 to -22, which is 10.
  const struct {
    const char* Members;
    Vec3 Position, Forward, Scale;
  } cases[] = {
      {R"("BasePositionType": "Position", "Scale": 3)", {-12, 0, 0}, kForward, Vec3(3)},
      {R"("BasePositionType": "Actor", "BaseDirectionType": "Actor", "Offset": {"z": 2})",
       {-20, 0, 0},
       kRight,
       Vec3(1)},
      {R"("BasePositionType": "Position", "BaseDirectionType": "Actor", "ScaleType": "ToActor")",
       {-12, 0, 0},
       -kRight,
       {1, 1, 10}},
      {R"("BasePositionType": "Target", "BaseDirectionType": "UserInput", "Rotation": {"y": 180})",
       {22, 0, 0},
       -kForward,
       Vec3(1)},
      {R"("ParentType": "Target", "Offset": {"z": 2})", {20, 0, 0}, -kRight, Vec3(1)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Members);
    const PooledRef effect = Play(each.Members, Battle->Right().Summoner);
    Step();
    EXPECT_THAT(effect->Position(), IsAt(each.Position));
    EXPECT_THAT(effect->Forward(), IsAt(each.Forward));
    EXPECT_THAT(effect->LocalScale(), IsAt(each.Scale));
    // The particle size follows the scale along z: a scale of 3 turns 0.5 into 1.5, and the
    // stretch of 10 turns it into 5.
    EXPECT_FLOAT_EQ(effect->GetComponentInChildren<Particles>()->StartSize, 0.5f * each.Scale.z);
    effect.Despawn();
  }
}

TEST_F(EffectsTest, AnEffectTravelsRidesABoneAndEndsAtItsTick) {
  const int start = Battle->Clock.GameControlTick;
  // At speed 10 the effect covers 3 units along +z in the 0.3 seconds below.
  const PooledRef flying = Play(R"("BasePositionType": "Position", "MoveSpeed": 10)");
  const PooledRef riding = Play(R"("ParentType": "Actor", "BoneName": "RightHand")");
  Wait(0.3f);
  EXPECT_THAT(flying->Position(), IsAt(Vec3(-12, 0, 3)));
  EXPECT_EQ(riding->Parent()->Name, "RightHand");
  StepUntil([&] { return !flying; });
  // Half a second is 15 ticks, so the end is counted in battle ticks, and the effect on the bone
  // must be gone by the same one.
  EXPECT_EQ(Battle->Clock.GameControlTick, start + 15);
  EXPECT_FALSE(riding);
}

TEST_F(EffectsTest, AFaultyDescriptionIsLoggedAndItsEffectGoesBack) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("BasePositionType": "Target")", "BasePositionType target not exists"},
      {R"("BasePositionType": "Actor", "BaseDirectionType": "Target")", "BaseDirectionType target not exists"},
      {R"("BasePositionType": "Actor", "ScaleType": "ToTarget")", "ScaleType target not exists"},
      {R"("BasePositionType": "Actor", "ScaleType": "None")", "ScaleType is out of range"},
      {R"("BasePositionType": "None")", "BasePositionType is out of range"},
      {R"("BasePositionType": "Actor", "DurationSeconds": 0)", "Duration can't be 0"},
  };
  for (const auto& [members, error] : cases) {
    // Announced before the call, since the error is logged while Play initialises the effect. No
    // target is passed, which is the fault in the first three cases.
    ExpectError(error);
    EXPECT_FALSE(Play(members)) << members;
  }
}

TEST_F(EffectsTest, ADelayedEffectIsNotSeenBeforeItsTimeAndForgetsItsLastUse) {
  // Puts a node scaled by 3 back into the pool, so the delayed effect gets a used one and has to
  // reset it.
  const PooledRef earlier = Play(R"("BasePositionType": "Position", "Scale": 3)");
  const Ref<Node> node = earlier.Get();
  earlier.Despawn();
  // Lives 1 second after a delay of 0.5, so it is visible from 0.5 to 1.5: hidden at 0.4, shown at
  // 1.3 and hidden again at 1.7.
  EffectManager::ShowEffectAsync("probe", {1, 0, 2}, 1, 0.5f);
  Wait(0.4f);
  EXPECT_FALSE(node->ActiveSelf());
  Wait(0.9f);
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_EQ(node->Position(), Vec3(1, 0, 2));
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  Wait(0.4f);
  EXPECT_FALSE(node->ActiveSelf());

  // A replay played four times as fast does not shorten the wait.
  G::Time().TimeScale = 4;
  EffectManager::ShowEffectAsync("probe", {1, 0, 2}, 1, 0.5f);
  // If the delay ran at four times the speed it would be over after 0.125 seconds, and the effect
  // would already show here.
  Wait(0.4f);
  EXPECT_FALSE(node->ActiveSelf());
  Wait(0.2f);
  EXPECT_TRUE(node->ActiveSelf());
  G::Time().TimeScale = 1;
}

TEST_F(EffectsTest, ATextureScrollsAndATiltStaysWithinItsLimits) {
  Node& node = Build(R"(<Quad with="UVAnimation RandomRotation" speed="2" aniX="false" inversY="true"
                              rotationMaxOnYAxis="20"/>)");
  // The 0.75 fits one pass of the texture in 2 seconds: 2.5 seconds are 1.25 passes, and the
  // quarter left over counts back from 1. The tilt is random, so only its limit and the unchanged
  // up direction can be checked.
  Wait(2.5f);
  EXPECT_THAT(node.Require<Shape>().TextureOffset, IsAt(Vec2(0, 0.75f)));
  EXPECT_THAT(Angle(node.Forward(), kForward), testing::Le(20));
  EXPECT_THAT(node.Up(), IsAt(kUp));
}

}  // namespace
}  // namespace velmor
