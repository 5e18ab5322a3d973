/*
 * Renders small canvases offscreen and reads back single points or the frame's draw counts. The
 * fixture registers the two-coloured sprite RedBlue and shows a black backdrop; a test then shows
 * its own markup, calls Draw and checks the captured picture through Colors or At. Both read the
 * picture of the last Draw, so a change to the nodes shows up there only after another one. The
 * atlas test asks an Atlas directly.
 */
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/render/gl/state.h"
#include "support/engine/canvas_test.h"

namespace velmor {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class CanvasDrawingTest : public CanvasTest {
 protected:
  CanvasDrawingTest() : CanvasTest(DisplayMode::Offscreen) {
    AddSprite("RedBlue", {40, 20}, kRed, kBlue);
    Show(R"(<Box anchor="fill" color="black"/>)");
  }

  void Draw() {
    G::Engine().Draw();
    _picture = G::Engine().GetWindow().Capture();
  }

  // One letter for each point of the canvas: red, green, blue, white, half bright (-), black (.) or anything else (?).
  std::string Colors(const std::vector<glm::ivec2>& points) const {
    constexpr std::pair<char, glm::ivec3> kKnown[]{{'r', {255, 0, 0}},     {'g', {0, 255, 0}},     {'b', {0, 0, 255}},
                                                   {'w', {255, 255, 255}}, {'-', {128, 128, 128}}, {'.', {0, 0, 0}}};
    std::string letters;
    for (const glm::ivec2& point : points) {
      letters += '?';
      for (const auto& [letter, color] : kKnown) {
        // The margin of 8 absorbs rounding: a grey of 125 is 5.2 away from 128 and still reads
        // '-', while 123 is 8.7 away and reads '?'. The listed colours lie too far apart for a
        // point to match two.
        if (Distance(Vec3(At(point)), Vec3(color)) < 8) letters.back() = letter;
      }
    }
    return letters;
  }

  // Takes points from the middle of a 1280 by 720 picture with y up, while the bitmap's rows run
  // downwards: (0, 0) is in row 359, and y may go from -360 to 359.
  glm::ivec4 At(glm::ivec2 point) const { return _picture.At(640 + point.x, 359 - point.y); }

 private:
  Bitmap _picture;
};

TEST_F(CanvasDrawingTest, EachLookPutsItsColoursInTheRightPlaces) {
  struct Case {
    const char* Elements;
    std::vector<glm::ivec2> Points;
    const char* Expected;
  };
  // Clockwise from the upper right, so a quarter turn clockwise lights the first letter and three
  // quarters the other way light the last three.
  const std::vector<glm::ivec2> quarters{{30, 30}, {30, -30}, {-30, -30}, {-30, 30}};
  // The points sit close to the edges they test. The 40 by 20 sprite fitted into 200 by 200 is 100
  // high, so (90, 40) is blue and (90, 60) black. A Left fill of 0.6 keeps the 120 units on the
  // right, from -20 on, so -30 is black and -10 red. The mask turned by 45 degrees reaches 70.7
  // along the x axis but 50 towards (45, 45), which is 63.6 away.
  const Case cases[]{
      {R"(<Box size="100" radius="30" outline="6" outlineColor="#f00"/>)", {{0, 0}, {47, 0}, {47, 47}}, "wr."},
      {R"(<Image size="100"/>)", {{0, 0}}, "."},
      {R"(<Image size="200" sprite="RedBlue"/>)", {{-90, 0}, {90, 40}, {90, 60}}, "rb."},
      {R"(<Image size="200" sprite="RedBlue" mode="Cover"/>)", {{-90, 90}, {90, -90}}, "rb"},
      {R"(<Image sprite="RedBlue"/>)", {{8, 0}, {12, 0}}, "b."},
      {R"(<Image size="200" sprite="RedBlue" slice="12 0 2 0"/>)", {{-95, 90}, {-80, 90}}, "rb"},
      {R"(<Image size="200" sprite="RedBlue" textureOffset="0.5 0"/>)", {{-50, 0}, {50, 0}}, "br"},
      {R"(<Image size="200" sprite="RedBlue" fill="Left" fillAmount="0.6"/>)", {{-30, 0}, {-10, 0}, {50, 0}}, ".rb"},
      {R"(<Box size="100" fill="Up" fillAmount="0.5"/>)", quarters, ".ww."},
      {R"(<Box size="100" fill="Clockwise" fillAmount="0.25"/>)", quarters, "w..."},
      {R"(<Box size="100" fill="CounterClockwise" fillAmount="0.75"/>)", quarters, ".www"},
      {R"(<Box size="200 40" radius="999" fillAmount="0.5"/>)", {{-4, 0}, {-4, 17}, {4, 0}}, "w.."},
      {R"(<Box size="400" topColor="white" bottomColor="black"/>)", {{0, 199}, {0, 0}, {0, -199}}, "w-."},
      {R"(<CanvasGroup alpha="0.5"><Box size="100"/></CanvasGroup>)", {{0, 0}}, "-"},
      {R"(<Box size="100" color="#f00"/><Box size="100" color="#0ff" additive="true"/>)", {{0, 0}}, "w"},
      {R"(<Mask size="100" rot="45"><Box size="400"/></Mask>)", {{60, 0}, {45, 45}}, "w."},
      {R"(<Mask size="100 400"><Mask size="400 100"><Box size="400"/></Mask></Mask>)",
       {{0, 0}, {60, 0}, {0, 60}},
       "w.."},
      {R"(<Label text="I" font="Black" fontSize="200" color="white" outline="10" outlineColor="#0f0"/>)",
       {{0, 0}, {22, 0}, {40, 0}},
       "wg."},
      {R"(<Label text="&lt;color=#f00>I&lt;/color>" fontSize="200"/>)", {{0, 0}}, "r"},
  };
  for (const Case& test : cases) {
    Node& canvas = Show(test.Elements);
    Draw();
    EXPECT_EQ(Colors(test.Points), test.Expected) << test.Elements;
    // The canvas stays in the scene, so without this it would be drawn along with the next case.
    canvas.SetActive(false);
  }
}

TEST_F(CanvasDrawingTest, GreyReachesTheWholeBranchAndDisabledButtons) {
  Node& canvas = Show(R"(<Node name="Card"><Image size="200" sprite="RedBlue"/></Node>
    <Button pos="0 200" size="200 80" style="primary" interactable="false"/>)");
  SetGrayscale(canvas.At("Card"), true);
  Draw();
  // The first point is in the sprite's red half, the second on the button. Equal red and blue show
  // that the tint is gone, and the bound of 40 keeps plain black from passing.
  for (const glm::ivec2& point : {glm::ivec2(-50, 0), glm::ivec2(0, 190)}) {
    EXPECT_GT(At(point).r, 40);
    EXPECT_EQ(At(point).r, At(point).b);
  }
}

TEST_F(CanvasDrawingTest, APageIsOneDrawCallAndWhatIsClippedAwayIsNotDrawn) {
  Node& canvas = Show(R"(<Mask size="300"><Button name="Inside" size="200 64" icon="RedBlue" text="전투 Go"/></Mask>)");
  Draw();
  const gl::Statistics before = gl::FrameStatistics();
  EXPECT_EQ(before.DrawCalls, 1);

  Node& inside = canvas.At("Mask/Inside");
  // The mask ends at 150 and this copy spans 218 to 282, so it is wholly cut away. The next copy
  // spans 800 to 1000, past the canvas edge at 640. Neither may add a triangle.
  inside.Clone(inside.Parent()).SetAnchoredPosition({0, 250});
  inside.Clone(&canvas).SetAnchoredPosition({900, 0});
  Step();
  Draw();
  EXPECT_EQ(gl::FrameStatistics().Triangles, before.Triangles);
}

TEST_F(CanvasDrawingTest, AFullAtlasStartsAfreshWithoutSpoilingTheFrame) {
  AddSprite("Large", {1000, 1000}, kRed, kBlue);
  Node& canvas = Show(R"(<Image pos="-500 0" size="200" sprite="RedBlue"/>
    <For n="1 2 3 4 5 6 7 8 9 10"><Image name="Large$n" size="500"/></For>
    <Box pos="500 0" size="100"/>)");
  for (Image* image : canvas.GetComponentsInChildren<Image>()) {
    // A Sprite object for each image makes ten separate pictures for the atlas, although they come
    // from one file.
    if (!image->Sprite && !image->Solid) image->Sprite = std::make_shared<Sprite>("Large", Assets.Files["Large.png"]);
  }
  Draw();
  EXPECT_GT(gl::FrameStatistics().DrawCalls, 1);
  EXPECT_EQ(Colors({{-550, 0}, {-450, 0}, {-100, 0}, {100, 0}, {500, 0}}), "rbrbw");
}

TEST_F(CanvasDrawingTest, APictureWithNoRoomForAShelfOfItsOwnGoesBesideATallerOneBeforeTheAtlasGrows) {
  AddSprite("Large", {1000, 1000}, kRed, kBlue);
  AddSprite("Small", {20, 20}, kRed, kBlue);
  Batch batch;
  FontLibrary fonts;
  Atlas atlas(batch, fonts);
  const auto picture = [&](const std::string& name) {
    return std::make_shared<const Sprite>(name, Assets.Files[name + ".png"]);
  };
  // The large picture's shelf takes all the height left; beside it there is room for one small picture.
  const TextureRegion large = atlas.Find(picture("Large"), 1);
  EXPECT_EQ(large.Texture->Size(), glm::ivec2(1024, 1024));
  const TextureRegion small = atlas.Find(picture("Small"), 1);
  EXPECT_EQ(small.Texture->Size(), glm::ivec2(1024, 1024));
  EXPECT_GT(small.UvMin.x, large.UvMax.x);
  // Another Sprite object from the same file counts as a new picture. At most 24 were free beside
  // the large one and 20 of them are taken, so this one doubles the texture's width.
  EXPECT_EQ(atlas.Find(picture("Small"), 1).Texture->Size(), glm::ivec2(2048, 1024));
}

TEST_F(CanvasDrawingTest, APaintedPictureShowsEachRepaintInTheNextFrame) {
  const auto filled = [](int width, std::uint8_t red, std::uint8_t blue) {
    Bitmap bitmap{{width, 20}, {}};
    for (int i = 0; i < width * 20; ++i) bitmap.Pixels.insert(bitmap.Pixels.end(), {red, 0, blue, 255});
    return bitmap;
  };
  const auto picture = std::make_shared<Sprite>("Painted", filled(40, 255, 0));
  Show(R"(<Image size="200 100" mode="Stretch"/>)").GetComponentInChildren<Image>()->Sprite = picture;
  Draw();
  EXPECT_EQ(Colors({{0, 0}}), "r");
  picture->Repaint(filled(40, 0, 255));
  Draw();
  EXPECT_EQ(Colors({{0, 0}}), "b") << "Sent again into its texture.";
  picture->Repaint(filled(1300, 255, 0));
  Draw();
  EXPECT_EQ(Colors({{0, 0}, {0, 60}}), "r.") << "A texture of the new size.";
}

TEST_F(CanvasDrawingTest, ABrokenPictureIsReportedAndTheRestIsDrawn) {
  Assets.Files["Noise.png"] = "not a picture";
  EXPECT_THROW(Show(R"(<Image sprite="Noise"/>)"), ContentError);

  // A PNG's signature and header chunk fill 33 bytes, so the first 40 still tell the size but not
  // the pixels. Show accepts the file, and the error comes in Draw.
  Assets.Files["Torn.png"] = Assets.Files["RedBlue.png"].substr(0, 40);
  Show(R"(<Box size="100"/><Image size="100" sprite="Torn"/>)");
  ExpectError("Torn");
  Draw();
  EXPECT_EQ(Colors({{0, 0}}), "w");
}

TEST_F(CanvasDrawingTest, AStageIsDrawnAtItsPlaceInTheOrderAndInsideItsMask) {
  Show(R"(<Box size="600" color="#00f"/>
    <Mask size="100 400"><Stage><Sphere scale="300" color="#f00"/></Stage></Mask>
    <Box size="20"/>)");
  Draw();
  EXPECT_EQ(Colors({{0, 0}, {70, 0}}), "wb");
  EXPECT_GT(At({30, 0}).r, At({30, 0}).b);
}

TEST_F(CanvasDrawingTest, ASelectionIsMarkedUnderItsTextAndNoFurtherThanTheField) {
  auto& field = Show(R"(<Box anchor="fill" color="black"/><InputField size="300 56"/>)").Child(1).Require<InputField>();
  // Spaces leave no ink of their own, so whatever lights them is the mark.
  field.SetText(std::string(200, ' '));
  field.BeginEditing();
  Press(Key::Home);
  Draw();
  // After Home nothing is selected, which gives the field's plain colour to compare the mark with.
  // The field reaches 150 to each side, so the points at 160 must stay black.
  const glm::ivec4 unmarked = At({-120, 0});
  EXPECT_EQ(At({130, 0}), unmarked);
  EXPECT_EQ(Colors({{-160, 0}, {160, 0}}), "..");

  Press(Key::SelectAll);
  Draw();
  EXPECT_GT(At({-120, 0}).r, unmarked.r + 20);
  EXPECT_EQ(At({130, 0}), At({-120, 0}));
  EXPECT_EQ(Colors({{-160, 0}, {160, 0}}), "..") << "the mark stays inside the field";

  Press(Key::End);
  Draw();
  EXPECT_EQ(At({-120, 0}), unmarked);
}

TEST_F(CanvasDrawingTest, AWorldCanvasIsSeenByTheCamerasOfItsLayerNearestLast) {
  G::Engine().Shutdown();
  // At scale 0.01 the white box is 1 unit wide and the red one 4, so white must win in the middle
  // although red comes later in the markup. The blue canvas keeps scale 1 and would cover all
  // three points if this camera saw its layer.
  Build(R"(<Node><Camera pos="0 0 -10"/>
    <Canvas world="true" scale="0.01"><Box size="100"/></Canvas>
    <Canvas world="true" scale="0.01" pos="0 0 1"><Box size="400" color="#f00"/></Canvas>
    <Canvas world="true" layer="Billboard"><Box size="100" color="#00f"/></Canvas>
  </Node>)");
  Draw();
  EXPECT_EQ(Colors({{0, 0}, {100, 0}, {400, 0}}), "wr.");
}

}  // namespace
}  // namespace velmor
