#include "engine/render/cameras/camera.h"

#include "engine/render/rays/colliders.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

class CameraTest : public EngineTest {};

TEST_F(CameraTest, RaysAndScreenPointsAgreeAlsoMirroredOrInAViewport) {
  Build(R"(<PlaneCollider layer="Ground"/>)");
  const Vec3 ground(7, 0, 3);
  for (const std::string settings : {"", R"(mirrored="true")", R"(viewport="0.125 0 0.75 1")"}) {
    const auto& camera = Build(R"(<Camera pos="0 30 -30" rot="45 0 0" )" + settings + "/>").Require<Camera>();
    const Vec3 screen = camera.WorldToScreenPoint(ground);
    EXPECT_EQ(screen.x < 640, camera.Mirrored) << settings;
    EXPECT_GT(screen.y, 360) << settings;
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), ground), 1e-3f) << settings;
    EXPECT_LT(Distance(GetHitPosition(camera, "Ground", Vec2(screen)).value(), ground), 1e-3f) << settings;
  }
}

TEST_F(CameraTest, ARayMissesTheSkyAndOtherLayers) {
  Build(R"(<PlaneCollider layer="Ground"/>)");
  const auto& camera = Build(R"(<Camera pos="0 5 0"/>)").Require<Camera>();
  EXPECT_TRUE(GetHitPosition(camera, "Ground", {640, 0}));
  EXPECT_FALSE(GetHitPosition(camera, "Ground", {640, 700}));
  EXPECT_FALSE(GetHitPosition(camera, "Billboard", {640, 0}));
  EXPECT_FALSE(GetHitPosition(camera, "Unknown", {640, 0}));
}

TEST_F(CameraTest, RectanglesAreHitNearestFirstFromTheMomentTheyAreActive) {
  Node& hud = Build(R"(
    <UiCamera pos="50 50 50" size="1280 720" layer="UI">
      <RectCollider name="Far" pos="0 0 9" size="9000"/>
    </UiCamera>)");
  Node& strip = Build(R"(<RectCollider layer="UI" pos="0 -310" size="1280 100" scale="-1 1 1" active="false"/>)");
  const auto hitsAt = [&](Vec2 point) {
    return RaycastAll(hud.Require<Camera>().ScreenPointToRay(point), Layers::Mask("UI"));
  };
  EXPECT_EQ(hitsAt({0, 0}).size(), 1u);
  strip.SetActive(true);
  ASSERT_EQ(hitsAt({0, 0}).size(), 2u);
  EXPECT_EQ(&hitsAt({0, 0})[0].Collider->GetNode(), &strip);
  EXPECT_EQ(hitsAt({0, 101}).size(), 1u);
}

}  // namespace
}  // namespace velmor
