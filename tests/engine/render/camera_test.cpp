/*
 * Checks how cameras turn world points into screen points and back, and what their rays hit.
 * Screen points start at the lower left of a 1280 by 720 picture, and a ray is tested against the
 * colliders of the layer asked for. The scenes are built from markup and read without drawing a
 * frame.
 */
#include "engine/render/cameras/camera.h"

#include "engine/canvas/canvas.h"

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
    // The camera looks down at 45 degrees onto the origin, so the ground point (7, 0, 3) lies
    // above the middle and to the right of it, or to the left when mirrored.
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
  // The camera looks level from 5 above the ground, so the horizon is at 360 and a ray through 700
  // goes up.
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
  // No Step comes between, so the collider must count from SetActive itself. Its negative x scale
  // must not hide it, and the assertion guards the index on the next line.
  ASSERT_EQ(hitsAt({0, 0}).size(), 2u);
  EXPECT_EQ(&hitsAt({0, 0})[0].Collider->GetNode(), &strip);
  EXPECT_EQ(hitsAt({0, 101}).size(), 1u);
}

TEST_F(CameraTest, APointOnTheScreenIsPlacedOnACanvasFromItsPivot) {
  const auto& camera = Build("<Camera/>").Require<Camera>();
  const Vec3 middle = camera.ScreenToWorldPoint({640, 360, 10}), corner = camera.ScreenToWorldPoint({1280, 720, 10});
  // The screen's corner maps to the canvas's corner whatever their shapes: (1280, 720) becomes
  // (1080, 1920) from the lower left pivot, or half of that from the centre.
  for (const auto& [pivot, atMiddle, atCorner] :
       {std::tuple{"center", Vec2(0), Vec2(540, 960)}, {"bottom-left", Vec2(540, 960), Vec2(1080, 1920)}}) {
    const auto& canvas =
        Build(std::string(R"(<Canvas world="true" size="1080 1920" pivot=")") + pivot + R"("/>)").Require<Canvas>();
    EXPECT_LT(Distance(WorldToCanvasPosition(canvas, camera, middle), atMiddle), 1e-2f) << pivot;
    EXPECT_LT(Distance(WorldToCanvasPosition(canvas, camera, corner), atCorner), 1e-2f) << pivot;
  }
}

TEST_F(CameraTest, AnAreaTestTakesTheRectangleAtScaleOneWithItsEdges) {
  const Node& target = Build(R"(<Canvas><Node pos="100 50" size="40 20" pivot="left" scale="3"/></Canvas>)").Child(0);
  // The left pivot puts the rectangle at 100 to 140 and 40 to 60. Scale 3 would stretch it to 220,
  // yet 150 is outside; the z of 7 plays no part.
  const std::pair<Vec3, bool> cases[] = {{{120, 50, 0}, true},
                                         {{140, 60, 7}, true},
                                         {{100, 40, 0}, true},
                                         {{140.01f, 50, 0}, false},
                                         {{150, 50, 0}, false}};
  for (const auto& [point, inside] : cases) EXPECT_EQ(IsInArea(point, target), inside) << point.x << " " << point.y;
}

}  // namespace
}  // namespace velmor
