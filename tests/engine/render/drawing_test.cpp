/*
 * Renders small scenes offscreen and checks pixels, frame statistics and the time spent in the
 * driver. Most tests build their nodes under Middle, which lies at the centre of what the camera
 * Eye sees, then call Draw and read Picture through At or CountInRow. Picture holds the last
 * capture, so a changed scene needs a new Draw, and effects that run in time are first moved on
 * with Wait or Step.
 */
#include <gmock/gmock.h>

#include "core/time/thread_time.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/filters.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/trail.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/state.h"
#include "engine/render/stage.h"
#include "support/engine/toy_field.h"

namespace velmor {
namespace {

using Rgb = glm::ivec3;
// kSky must equal the background given to Eye, since the tests compare colours exactly.
constexpr Rgb kSky(0, 0, 255), kRed(255, 0, 0), kOutline(0x12, 0x10, 0x2b);

// A camera 20 units before the origin, where one unit covers 50 pixels.
class DrawingTest : public EngineTest {
 protected:
  // With smooth edges a border pixel could be a mixture of colours, which would upset the exact
  // comparisons and pixel counts.
  DrawingTest() : EngineTest(DisplayMode::Offscreen) { G::Engine().GetWindow().SetSmoothEdges(false); }

  void Draw() {
    G::Engine().Draw();
    Picture = G::Engine().GetWindow().Capture();
  }
  // From the middle of the picture, y up.
  Rgb At(int x, int y) const { return Picture.At(640 + x, 360 - y); }
  // Covers 600 pixels, 12 units at Middle's distance, so a model placed at 450 is not counted.
  int CountInRow(int y, const Rgb& color) const {
    int count = 0;
    for (int x = -300; x < 300; ++x) count += At(x, y) == color;
    return count;
  }

  // Half the view is 20 * tan(19.8 degrees) = 7.2 units high at Middle, and 360 pixels over 7.2
  // units give 50 a unit.
  Camera& Eye = Build(R"(<Camera pos="0 5 -20" fieldOfView="39.6" background="#0000ff"/>)").Require<Camera>();
  Node& Middle = Build(R"(<Node pos="0 5 0"/>)");
  Bitmap Picture;
};

TEST_F(DrawingTest, EverySolidIsRightSideOutAndOutlinedHoweverItIsMirrored) {
  const std::string solids[] = {"Sphere",
                                "Dome",
                                R"(Capsule radius="1")",
                                R"(Cylinder top="0.5")",
                                "Cone",
                                "Cube",
                                R"(Sphere sides="5")",
                                R"(Torus thickness="2")",
                                R"(Lathe points="0.5 -0.5, 0.2 0, 0.4 0.5")",
                                R"(Plate points="-0.5 -0.5, -0.5 0.5, 0 0.2, 0.5 0.5, 0.5 -0.5")"};
  for (const std::string& solid : solids) {
    Node& node = Build("<" + solid + R"( size="4" blend="unlit" color="#ff0000"/>)", &Middle);
    // Bit 1 mirrors the camera and bit 2 the node. One mirror reverses the winding of the
    // triangles and two restore it, so all four mixtures are tried.
    for (const int mirrors : {0, 1, 2, 3}) {
      Eye.Mirrored = mirrors & 1;
      node.SetLocalScale({mirrors & 2 ? -1 : 1, 1, 1});
      Draw();
      EXPECT_EQ(At(0, -10), kRed) << solid << mirrors;
      EXPECT_THAT(CountInRow(-10, kOutline), testing::AllOf(testing::Ge(2), testing::Le(8))) << solid << mirrors;
    }
    node.SetActive(false);
  }
}

TEST_F(DrawingTest, ThePictureIsUprightMirrorsAndKeepsToTheCamerasLayers) {
  Build(R"(<Cube pos="4 2 0" blend="unlit" color="#ff0000"><Cube pos="-4 -2 0" layer="Billboard"/></Cube>)", &Middle);
  Draw();
  EXPECT_EQ(At(200, 100), kRed);
  EXPECT_EQ(At(0, 0), kSky);
  Eye.Mirrored = true;
  // Eye does not see the child cube because of its layer. This second camera must add it without
  // wiping Eye's picture, so the red cube is checked again.
  Build(R"(<Camera pos="0 5 -20" sees="Billboard" depth="1"/>)");
  Draw();
  EXPECT_EQ(At(-200, 100), kRed);
  EXPECT_NE(At(0, 0), kSky);
}

TEST_F(DrawingTest, AMaterialTintsFlashesAndDissolvesItsOwnModelOnly) {
  const std::string figure = R"(<Model sideColor="#ff0000"><Cube size="4" blend="unlit" side="true"/></Model>)";
  Material& material = Build(figure, &Middle).Require<Model>().Material;
  Build(figure, &Middle).SetLocalPositionX(9);
  material.FloatProperty("_Brightness") = 1.6f;
  Draw();
  // The 0.6 above a brightness of 1 comes out as 0.6 * 255 = 153 in green and blue; the same model
  // at 450 keeps its plain red.
  EXPECT_EQ(At(0, 0), Rgb(255, 153, 153));
  EXPECT_EQ(At(450, 0), kRed);

  material.Brightness = 1;
  material.FloatProperty("_SliceAmount") = 0.6f;
  Draw();
  const int whole = CountInRow(0, kRed);
  material.Shader = MaterialShader::Dissolve;
  Draw();
  EXPECT_THAT(CountInRow(0, kRed), testing::AllOf(testing::Gt(0), testing::Lt(whole / 2)));

  // Black at 0.2 lets through 0.8 * 255 = 204 of the sky. Assigning a whole material also puts the
  // shader and slice amount set above back to their defaults.
  material = {.Color = Color::Black().WithAlpha(0.2f)};
  Draw();
  EXPECT_EQ(At(0, 0), Rgb(0, 0, 204)) << "the hull must not show through a ghost";
  EXPECT_GT(CountInRow(0, kOutline), 0);
  EXPECT_THROW(material.ColorProperty("_Colour"), std::invalid_argument);
}

TEST_F(DrawingTest, TranslucentThingsGoBackToFrontAndBehindSolids) {
  Build(R"(
    <Node>
      <Quad billboard="true" size="8" pos="0 0 -1" blend="additive" color="#00ff00"/>
      <Quad billboard="true" size="8" blend="alpha" color="#ff0000"/>
      <Cube pos="2 0 -3" blend="unlit" color="#000000"/>
    </Node>)",
        &Middle);
  Draw();
  // The additive green quad is nearer and listed first, yet has to be added after the red one; in
  // the other order red would cover it. At 17 units one unit is 59 pixels, so 118 is the middle of
  // the cube, which hides both quads.
  EXPECT_EQ(At(0, 0), Rgb(255, 255, 0));
  EXPECT_EQ(At(118, 0), Rgb(0));
  EXPECT_EQ(gl::FrameStatistics().DrawCalls, 2);
}

TEST_F(DrawingTest, ADecalIsPressedOntoTheGroundUnlessItIsHiddenBelow) {
  Build(R"(<Quad size="100" blend="unlit" color="#000000"/>)");
  Node& mark = Build(R"(<Disc pos="0 3 0" radius="2" blend="decal" color="#ff0000"/>)");
  Draw();
  // 250 pixels down at a distance of 20 is the ground at the origin, 5 below the eye: the mark
  // appears there and not at the height of 3 where the disc hangs.
  EXPECT_EQ(At(0, -250), kRed);
  mark.SetLocalPositionY(-2);
  Draw();
  EXPECT_EQ(CountInRow(-250, kRed) + CountInRow(-350, kRed), 0);
}

TEST_F(DrawingTest, AMissingTextureIsReportedOnce) {
  ExpectError("Gone.png");
  const LogCapture log;
  Build(R"(<Quad billboard="true" blend="alpha" texture="Gone.png"/>)", &Middle);
  Draw();
  Draw();
  EXPECT_EQ(log.Count("Gone.png"), 1);
}

TEST_F(DrawingTest, AStageDrawsInCanvasUnitsAndNoCameraSeesIt) {
  struct Page final : CanvasDrawer {
    Stage* Shown = nullptr;
    void DrawWorld(const View&) override {}
    // The rectangle limits the stage to one half of the picture, so the row at -10 holds the
    // cube's 40 pixels and the row at 10 none.
    void DrawScreen(const View& view) override { Shown->Draw(view, 1, glm::ivec4(0, 0, 1280, 360)); }
  } page;
  Node& cube = Build(R"(<Cube pos="0 0 30" size="40" blend="unlit" color="#ff0000" outline="0"/>)");
  page.Shown = &Build("<Stage/>").Require<Stage>();
  cube.SetParent(&page.Shown->GetNode());
  Installed<FrameRenderer>::Get().Render(&page);
  Picture = G::Engine().GetWindow().Capture();
  EXPECT_EQ(CountInRow(-10, kRed), 40);
  EXPECT_EQ(CountInRow(10, kRed), 0);
}

TEST_F(DrawingTest, FiltersChangeThePictureOnlyWhileTheyRun) {
  Build(R"(<Sphere radius="4" color="#808080"/>)", &Middle);
  Draw();
  const Bitmap plain = Picture;
  auto& wave = Eye.GetNode().AddComponent<ShockWaveFilter>();
  wave.Progress = 0.2f;
  Draw();
  EXPECT_TRUE(Picture.Pixels != plain.Pixels);
  wave.SetEnabled(false);
  auto& glow = Eye.GetNode().AddComponent<GlowFilter>();
  glow.Precision = -0.1f;
  Draw();
  EXPECT_GT(At(0, 0).r, plain.At(640, 360).r + 40);
  glow.SetEnabled(false);
  Draw();
  EXPECT_TRUE(Picture.Pixels == plain.Pixels);
}

TEST_F(DrawingTest, ParticlesKeepTheirScheduleAndStartAfreshWhenReused) {
  Node& node = Build(R"(<Particles delay="0.5" burst="10" rate="20" duration="1" life="2" sprite="square"
                                   color="#ff0000" fade="0" startSize="2"/>)",
                     &Middle);
  const auto& particles = node.Require<Particles>();
  Wait(0.4f);
  EXPECT_EQ(particles.LiveCount(), 0);
  Wait(1.5f);
  // At 1.9 seconds the burst of 10 and the 20 from one second of emission are all alive, the
  // oldest being 1.4 old. By 3.6 the last of them, born at 1.5 at the latest, have outlived their
  // 2 seconds.
  EXPECT_EQ(particles.LiveCount(), 30);
  Draw();
  EXPECT_EQ(CountInRow(0, kRed), 100);
  Wait(1.7f);
  EXPECT_EQ(particles.LiveCount(), 0);
  node.SetActive(false);
  node.SetActive(true);
  Wait(0.6f);
  EXPECT_GE(particles.LiveCount(), 10);
}

TEST_F(DrawingTest, AReusedTrailLeavesNoStreak) {
  Node& shot = Build(R"(<Trail time="5" width="1" color="#ff0000" color2="#ff0000"/>)", &Middle);
  const auto jumpTo = [&](float x) {
    Step();
    shot.SetLocalPositionX(x);
    Step();
  };
  jumpTo(4);
  Draw();
  EXPECT_EQ(At(100, 0), kRed);
  DisableTrailRenderersInChildren(shot);
  // The jump happens while the trail is off; with its time of 5 seconds it would otherwise draw
  // red from 4 to -4 across the row.
  jumpTo(-4);
  EnableTrailRenderersInChildren(shot);
  Step();
  Draw();
  EXPECT_EQ(CountInRow(0, kRed), 0);
}

TEST_F(DrawingTest, ABattlefieldTakesFewDrawCallsAndSkipsWhatIsOutOfSight) {
  // With Eye off, the front of AllEnabled further down is the field's camera.
  Eye.SetEnabled(false);
  ToyField field(*this, 60);
  Wait(1);
  Draw();
  EXPECT_LE(gl::FrameStatistics().DrawCalls, 20);
  const int triangles = gl::FrameStatistics().Triangles;
  Camera::AllEnabled().front()->GetNode().SetLocalPositionX(90);
  Draw();
  EXPECT_LT(gl::FrameStatistics().Triangles, triangles / 5);
}

// What a measurement leaves out of the game's own time: only what is spent inside the driver's calls, and each once.
TEST_F(DrawingTest, TheDriversTimeIsWhatItsCallsSpendCountedOnce) {
  Build(R"(<Sphere size="6" blend="unlit" color="#ff0000"/>)", &Middle);
  Draw();
  // Keeps the thread busy, not asleep, until ThreadSeconds has moved on by the given time.
  const auto spin = [](double seconds) {
    for (const double start = ThreadSeconds(); ThreadSeconds() - start < seconds;) {
    }
  };
  const gl::DriverTime driver;
  double start = ThreadSeconds();
  for (int frame = 0; frame < 5; ++frame) G::Engine().Draw();
  gl::Finish();
  EXPECT_GT(driver.Seconds(), 0);
  EXPECT_LT(driver.Seconds(), ThreadSeconds() - start);

  const double drawn = driver.Seconds();
  spin(0.002);
  EXPECT_EQ(driver.Seconds(), drawn) << "our own work between calls";

  start = ThreadSeconds();
  {
    // Two objects in one scope stand for a call within a call. Were each counted, 0.002 seconds of
    // work would come out as about 0.004, more than the time that went by.
    const gl::DriverCall outer;
    const gl::DriverCall inner;
    spin(0.002);
  }
  const double nested = driver.Seconds() - drawn;
  EXPECT_GE(nested, 0.002);
  EXPECT_LE(nested, ThreadSeconds() - start) << "a call within a call is counted twice";
}

}  // namespace
}  // namespace velmor
