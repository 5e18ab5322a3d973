/*
 * Shows small trees of rows, columns, grids and labels and compares positions and sizes with
 * values worked out by hand. The first layout is already done when Show returns; a later change to
 * the nodes or a text is read after the next Step, or at once after RebuildLayout.
 */
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_group.h"
#include "support/core/printers.h"
#include "support/engine/canvas_test.h"

namespace velmor {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowFollowsItsActiveChildrenUntilSwitchedOff) {
  Node& row = Show(R"(<Row size="400 100" spacing="20">
    <Node name="A" size="100 40"/><Node name="B" size="60 40"/><Node name="C" size="100 40"/>
    <LayoutItem name="Menu" ignoreLayout="true" pos="7 7" size="50"/>
  </Row>)")
                  .Child(0);
  // The three children and two gaps take 100 + 60 + 100 + 40 = 300, centred from -150, which puts
  // the middle of A at -100. With B hidden and A last, 220 are left from -110, and A moves to 60.
  EXPECT_EQ(row.At("A").Position(), Vec3(-100, 0, 0));
  EXPECT_EQ(row.At("Menu").Position(), Vec3(7, 7, 0));

  row.At("B").SetActive(false);
  row.At("A").SetAsLastSibling();
  Step();
  EXPECT_EQ(row.At("A").Position().x, 60);

  row.Require<LayoutGroup>().SetEnabled(false);
  row.At("B").SetActive(true);
  Step();
  EXPECT_EQ(row.At("A").Position().x, 60);
  row.Require<LayoutGroup>().SetEnabled(true);
  Step();
  EXPECT_EQ(row.At("A").Position().x, 100);
}

TEST_F(LayoutTest, NothingIsPlacedAgainWhileNothingChanges) {
  Node& child = Show(R"(<Row size="400 100"><Node size="100 40"/></Row>)").Child(0).Child(0);
  // Another layout would put the child back on the row's middle line, so the 30 set by hand serves
  // as a marker.
  child.SetLocalPositionY(30);
  Step(2);
  EXPECT_EQ(child.LocalPosition().y, 30);
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeft) {
  Node& row = Show(R"(<Row size="440 100" spacing="10" padding="10" stretch="true">
    <Node size="100 0"/><LayoutItem flex="1"/><LayoutItem flex="2"/>
  </Row>)")
                  .Child(0);
  // 440 less the padding, the gaps and the fixed 100 leaves 300, split 1 to 2; the height is 100
  // less twice 10.
  EXPECT_EQ(row.Child(1).Size(), Vec2(100, 80));
  EXPECT_EQ(row.Child(2).Size(), Vec2(200, 80));
  EXPECT_EQ(row.Child(2).Position().x, 110);
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFitAndGrows) {
  Node& grid = Show(R"(<Grid size="340 0" cellSize="100 50" spacing="20 10" fit="Height">
    <For n="1 2 3 4 5 6 7"><Node name="Cell$n"/></For>
  </Grid>)")
                   .Child(0);
  // Three columns fill 340 exactly, so seven cells make three rows: 3 * 50 + 2 * 10 = 170. Six
  // cells need two rows, 110.
  EXPECT_EQ(grid.Size().y, 170);
  EXPECT_EQ(grid.At("Cell5").AnchoredPosition(), Vec2(170, -85));

  grid.At("Cell1").Destroy();
  RebuildLayout(grid);
  EXPECT_EQ(grid.Size().y, 110) << "a destroyed child gives up its place at once";
}

TEST_F(LayoutTest, WidthsGoDownAndHeightsComeUpWithinOneFrame) {
  Node& list = Show(R"(<Column size="120 0" fit="Height" stretch="true">
    <Column name="Balloon" fit="Height" stretch="true" padding="10"><Label name="Text" fit="Height" text="one"/></Column>
  </Column>)")
                   .Child(0);
  // One line of 24 with a padding of 10 above and below; the longer text wraps at 100 and adds
  // another 24.
  EXPECT_FLOAT_EQ(list.Size().y, 44);
  list.Find<Label>("Balloon/Text")->Text = "one two three four";
  Step();
  EXPECT_FLOAT_EQ(list.Size().y, 68);
}

TEST_F(LayoutTest, AnIconAndItsTextStayCentredAndInsideTheButton) {
  AddSprite("Coin", {8, 8}, Color::White(), Color::White());
  Node& button = Show(R"(<Button size="200 64" icon="Coin" text="5"/>)").Child(0);
  const Node& icon = button.At("Icon");
  const Node& text = button.At("Text");
  for (const char* price : {"5", "12,500", "Not for sale at any price at all"}) {
    text.Require<Label>().Text = price;
    Step();
    const float left = icon.Position().x - icon.Size().x / 2;
    // The pair is centred when the icon's left edge and the text's right edge lie equally far from
    // the middle. The bound of 88 leaves 12 free at each side of the button.
    EXPECT_NEAR(text.Position().x + text.Size().x / 2, -left, 0.01f) << price;
    EXPECT_GE(left, -88.01f) << price;
  }
}

TEST_F(LayoutTest, ABodyTakesTheRoomOfAFooterWithNothingShown) {
  Node& panel = Show(R"(<Node size="600 400">
    <Node name="Body" anchor="fill" margin="24 80 24 104"/>
    <Row name="Footer" with="Footer" dock="fill-bottom" pos="0 24" size="-48 64" body="../Body">
      <Node name="Ok" size="200 64"/><Node name="Cancel" size="200 64"/>
    </Row>
  </Node>)")
                    .Child(0);
  Node& body = panel.At("Body");
  // 400 less 80 above and 104 below gives 216. With the footer empty the lower margin shrinks to
  // the footer's own 24, which gives 296.
  EXPECT_EQ(body.Size(), Vec2(552, 216));

  panel.At("Footer/Ok").SetActive(false);
  Step();
  EXPECT_EQ(body.Size().y, 216) << "one button still shows";
  panel.At("Footer/Cancel").SetActive(false);
  Step();
  EXPECT_EQ(body.Size(), Vec2(552, 296));
  EXPECT_EQ(body.OffsetMin(), Vec2(24, 24)) << "down to the footer's own foot";

  panel.At("Footer/Cancel").SetActive(true);
  Step();
  EXPECT_EQ(body.Size().y, 216);
  panel.At("Footer/Cancel").Destroy();
  RebuildLayout(panel);
  EXPECT_EQ(body.Size().y, 296) << "a destroyed button gives up its room at once";
}

}  // namespace
}  // namespace velmor
