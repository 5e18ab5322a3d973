/*
 * Checks how a label breaks, sizes and styles its text and which font face supplies each
 * character. The tests read the result of Layout, which is set again when the text, the font size
 * or the rectangle changes; node sizes that follow a text are read after a Step. Lines turns a
 * layout into a string, so that line breaks can be compared directly. The last test looks at the
 * distance fields of single letters without a canvas.
 */
#include <array>

#include "core/text/utf.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/text/distance_field.h"
#include "support/engine/canvas_test.h"

namespace velmor {
namespace {

// The text as it is set, with "|" where a new line begins.
std::string Lines(const TextLayout& layout) {
  std::string text;
  for (size_t i = 0; i < layout.Glyphs.size(); ++i) {
    // A change in pen height marks the break. Line feeds are glyphs too, so an empty line still
    // appears, holding just its feed.
    if (i > 0 && layout.Glyphs[i].Pen.y != layout.Glyphs[i - 1].Pen.y) text += '|';
    AppendUtf8(text, layout.Glyphs[i].Source.Code);
  }
  return text;
}

class TextTest : public CanvasTest {
 protected:
  Label& MakeLabel(std::string_view attributes) {
    return Show(fmt::format("<Label {}/>", attributes)).Child(0).Require<Label>();
  }
};

TEST_F(TextTest, WrapsBetweenWordsAndAtLineFeeds) {
  // A space or hyphen stays at the end of its line, and a word too long for the width of 105 is
  // split between letters.
  const std::pair<const char*, const char*> cases[]{
      {"one two three four", "one two |three four"},
      {"one\n\ntwo", "one\n|\n|two"},
      {"fire-breathing", "fire-|breathing"},
      {"길드에 가입된 상태가", "길드에 |가입된 |상태가"},
      {"mmmmmmmmmm", "mmmmmm|mmmm"},
  };
  Label& label = MakeLabel(R"(size="105 400" bestFit="false")");
  for (const auto& [text, lines] : cases) {
    label.Text = text;
    EXPECT_EQ(Lines(label.Layout()), lines);
  }
}

TEST_F(TextTest, TextIsSetAgainOnlyWhenItOrItsRectangleChanges) {
  Label& label = MakeLabel(R"(size="200 60" text="Victory")");
  // A text that is set again gets new glyphs while the old ones are still held, so their place tells.
  const auto setting = [&] { return label.Layout().Glyphs.data(); };
  const PlacedGlyph* first = setting();
  // A move, a scale and a colour do not alter where a line breaks, so the glyphs already set can
  // stay.
  label.GetNode().SetAnchoredPosition({300, -100});
  label.GetNode().SetLocalScale(2);
  label.Color = Color::FromRgb(0xff0000);
  Step(2);
  EXPECT_EQ(setting(), first);
  for (const auto& change : std::initializer_list<std::function<void()>>{
           [&] { label.Text = "Defeat"; }, [&] { label.GetNode().SetSize({120, 60}); }, [&] { label.FontSize = 30; }}) {
    const PlacedGlyph* before = setting();
    change();
    EXPECT_NE(setting(), before);
  }
}

TEST_F(TextTest, EachFamilyDrawsWhatItHasAndTheOthersFillIn) {
  FontLibrary& fonts = G::Canvases().Fonts;
  const auto faceOf = [&](char32_t character) { return fonts.Find(character, FontWeight::Black).Face; };
  EXPECT_EQ(fonts.Family(), "Lato");
  const int latin = faceOf(U'A');
  const int hangul = faceOf(U'한');
  EXPECT_NE(latin, hangul);

  // The revision stands for a change of family, so neither a refused name nor the name already in
  // use may alter it.
  const std::uint64_t revision = fonts.Revision();
  EXPECT_FALSE(fonts.SetFamily("Brush Script"));
  EXPECT_EQ(fonts.Family(), "Lato");
  EXPECT_TRUE(fonts.SetFamily("Lato"));
  EXPECT_EQ(fonts.Revision(), revision);

  ASSERT_TRUE(fonts.SetFamily("NanumSquareRound"));
  EXPECT_NE(fonts.Revision(), revision);
  EXPECT_EQ(faceOf(U'A'), hangul);
  EXPECT_EQ(faceOf(U'한'), hangul);
  // The Korean face has no accented letters: "Français" takes its "ç" from Lato.
  EXPECT_EQ(faceOf(U'ç'), latin);

  ASSERT_TRUE(fonts.SetFamily("Lato"));
  EXPECT_EQ(faceOf(U'A'), latin);
  EXPECT_EQ(faceOf(U'한'), hangul);
}

TEST_F(TextTest, WhatWasMeasuredInOneFamilyIsMeasuredAgainInTheNext) {
  AddSprite("Coin", {8, 8}, Color::White(), Color::White());
  Label& boxed = MakeLabel(R"(size="300 60" text="Victory")");
  Label& fitted = MakeLabel(R"(size="0 40" fit="Width" text="Victory 승리")");
  Node& caption = Show(R"(<Button size="400 64" icon="Coin" text="Victory"/>)").Child(0).At("Text");
  Step();
  // Three ways for a width to depend on the font: a layout in a fixed rectangle, a node fitted to
  // its text, and a caption placed beside an icon. The array holds plain values, so it outlasts
  // the change of family.
  const auto widths = [&] { return std::array{boxed.Layout().Size.x, fitted.GetNode().Size().x, caption.Size().x}; };
  const auto inLato = widths();

  ASSERT_TRUE(G::Canvases().Fonts.SetFamily("NanumSquareRound"));
  Step();
  const auto inNanum = widths();
  for (size_t i = 0; i < inLato.size(); ++i) EXPECT_NE(inNanum[i], inLato[i]) << i;

  ASSERT_TRUE(G::Canvases().Fonts.SetFamily("Lato"));
  Step();
  EXPECT_EQ(widths(), inLato);
}

TEST_F(TextTest, BestFitKeepsEveryTextInsideItsRectangle) {
  Label& label = MakeLabel(R"(size="120 40" fontSize="30")");
  label.Text = "OK";
  EXPECT_EQ(label.Layout().FontSize, 30);

  label.Text = "Achievements";
  EXPECT_EQ(label.Layout().LineCount, 1) << "a word shrinks before it is split";
  EXPECT_GE(label.Layout().FontSize, 15);

  for (const char* text : {"Achievements", "Request cards from your guild", "요청이 실패했습니다. 다시 시도해 주세요.",
                           "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
    label.Text = text;
    const TextLayout& layout = label.Layout();
    EXPECT_LE(layout.Size.x, 120.01f) << text;
    // The height may exceed the rectangle by a fifth of the font size: at size 30 a layout 46 high
    // still passes for a height of 40.
    EXPECT_LE(layout.Size.y - 0.2f * layout.FontSize, 40.01f) << text;
  }
}

TEST_F(TextTest, TheNodeCanFollowTheText) {
  Label& label = MakeLabel(R"(size="100 0" fit="Height" text="one two three four")");
  EXPECT_FLOAT_EQ(label.GetNode().Size().y, 48);
  label.Text = "one";
  Step();
  EXPECT_FLOAT_EQ(label.GetNode().Size().y, 24);

  // With both sides following the text there is no width to wrap at or shrink to, so the title
  // keeps one line and its size of 30.
  Label& outlined = MakeLabel(R"(style="title" fit="Both" text="Silver Grove")");
  EXPECT_EQ(outlined.Layout().LineCount, 1);
  EXPECT_EQ(outlined.Layout().FontSize, 30);
}

TEST_F(TextTest, TagsStyleTheTextUnlessSwitchedOff) {
  Label& label = MakeLabel("");
  label.Text = "a<color=#ff000080>b<color=teal><b>c</b></color>d</color>e <3 <size=9>";
  // Copied, because the glyphs are used after another call of Layout. The indexes are those of the
  // shown letters: d, at 3, returns to the tint of b once the inner colour closes. What is not
  // taken for a tag, such as "<3", stays as text.
  const std::vector<PlacedGlyph> glyphs = label.Layout().Glyphs;
  EXPECT_EQ(Lines(label.Layout()), "abcde <3 <size=9>");
  EXPECT_FALSE(glyphs[0].Source.Tint);
  EXPECT_EQ(glyphs[1].Source.Tint, Color::FromBytes(255, 0, 0, 128));
  EXPECT_TRUE(glyphs[2].Source.Bold);
  EXPECT_EQ(glyphs[3].Source.Tint, glyphs[1].Source.Tint);
  EXPECT_FALSE(glyphs[4].Source.Tint);

  label.RichText = false;
  EXPECT_EQ(Lines(label.Layout()), label.Text);
}

TEST_F(TextTest, OnlyATemplatesTextIsLookedUp) {
  // The string table drops such an ending from a key it does not know.
  Label& label = MakeLabel(R"(text="Open~1")");
  // The lost ending shows that the markup's text went through the string table. The text set from
  // code keeps its ending, even in a clone.
  EXPECT_EQ(label.Text, "Open");
  label.Text = "player~1";
  EXPECT_EQ(label.GetNode().Clone(nullptr).Require<Label>().Text, "player~1");
}

TEST_F(TextTest, EstimatesTheLinesOfAMessage) {
  Label& label = MakeLabel("");
  // Just wide enough for four letters, so nine need 4 + 4 + 1, three lines.
  label.GetNode().SetSize({label.GetSizeOfWord("mmmm"), 20});
  EXPECT_EQ(label.CalcMessageLineCount("mm"), 1);
  EXPECT_EQ(label.CalcMessageLineCount("mmmmmmmmm"), 3);
  EXPECT_EQ(label.CalcMessageLineCount("i\ni\ni"), 3);
}

TEST(DistanceFieldTest, KnowsTheHoleOfALetterFromItsStroke) {
  FontLibrary fonts;
  for (const char32_t ring : {U'O', U'ㅇ'}) {
    const Bitmap picture = DistanceField::Of(fonts.Outline(fonts.Find(ring, FontWeight::Black))).Picture;
    int strokes = 0;
    for (int x = 1; x < picture.Size.x; ++x) {
      // Counts each step from below 128 to 128 or more along the middle row; x starts at 1 because
      // the pixel to the left is read. A ring is crossed twice, and with its hole filled in the
      // count would be 1.
      strokes += picture.At(x, picture.Size.y / 2).a >= 128 && picture.At(x - 1, picture.Size.y / 2).a < 128;
    }
    EXPECT_EQ(strokes, 2);
    EXPECT_EQ(picture.At(0, 0).a, 0);
  }
}

}  // namespace
}  // namespace velmor
