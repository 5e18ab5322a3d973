/*
 * Sets a text into lines, keeps the result and draws it as quads cut from a glyph atlas. Layout()
 * sets the lines again when the recorded text, tag switch, format or font revision no longer
 * match, and Draw calls it before painting shadow, outline and letters, in that order. Measuring
 * sets the text afresh and leaves the kept lines alone; Arrange uses it to size the node as Fit
 * asks. Both ways start from Format().
 */
#include "engine/canvas/graphics/label.h"

#include <algorithm>

#include "core/locale/nls.h"
#include "core/text/utf.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/painter.h"
#include "engine/canvas/text/distance_field.h"

namespace velmor {
namespace {

constexpr Color kTextColor = Color::FromRgb(0xfff8ec);
constexpr float kItalicSlant = 0.2f;
// In ems: a gradient runs from the baseline to the top of the capitals.
constexpr float kCapitalHeight = 0.72f;

// The glyph's quad is larger than its ink by the reach of the distance field, of which a pass needs only a part.
struct GlyphQuad {
  Rect Area;
  TextureRegion Region;
};

// Trims from each side what the margin leaves over of the reach. At size 20 the reach is 5 units,
// so a margin of 2 trims 3, and the texture coordinates move in by the same share of the quad. A
// margin beyond the reach trims nothing.
GlyphQuad Trimmed(const GlyphImage& image, Vec2 pen, float fontSize, float margin) {
  const Rect whole = Rect::FromMinMax(pen + image.Min * fontSize, pen + image.Max * fontSize);
  const float trim = std::max(DistanceField::kReach * fontSize - margin, 0.f);
  const Vec2 uvTrim = (image.Region.UvMax - image.Region.UvMin) * trim / whole.Size();
  return {Grown(whole, -trim), {image.Region.Texture, image.Region.UvMin + uvTrim, image.Region.UvMax - uvTrim}};
}

}  // namespace

Label::Label() { Color = kTextColor; }

void Label::SetTextKey(const std::string& key) { Text = key.empty() ? key : Nls::Str(key); }

void Label::OnEnable() {
  if (Fit != ContentFit::None) G::Canvases().Layouts.Add(*this);
}

void Label::OnDisable() { G::Canvases().Layouts.Remove(*this); }

TextFormat Label::Format() const {
  // The outline stays inside the rectangle too.
  const Vec2 size = GetNode().Size();
  // A node no wider than its two outlines keeps its full width, so that taking them off cannot
  // bring the box to zero or below. Otherwise a width of 100 with an outline of 2 gives 96.
  const Vec2 box(size.x > 2 * Outline ? size.x - 2 * Outline : size.x, size.y);
  return {Font, FontSize, MinFontSize, LineSpacing, Wrap, BestFit, ToFraction(Align), box};
}

Label::Source Label::Current() const { return {Text, RichText, Format(), G::Canvases().Fonts.Revision()}; }

bool Label::Matches(const Source& source) const {
  return source.Text == Text && source.RichText == RichText && source.Format == Format() &&
         source.FontRevision == G::Canvases().Fonts.Revision();
}

TextLayout Label::LayOut(const TextFormat& format) const {
  return TextLayout::Of(RichText ? ParseRichText(Text) : ParsePlainText(Text), format, G::Canvases().Fonts);
}

const TextLayout& Label::Layout() {
  if (_layout.LineCount == 0 || !Matches(_laidOut)) {
    _laidOut = Current();
    _layout = LayOut(_laidOut.Format);
  }
  return _layout;
}

Vec2 Label::Measure(float width) const {
  TextFormat format = Format();
  format.Box = {width, 0};
  format.BestFit = false;
  return LayOut(format).Size;
}

// Format() takes the outline off again: 80 of text with an outline of 2 asks for 84, which leaves
// a box of 80.
float Label::PreferredWidth() const { return Measure(0).x + 2 * Outline; }

float Label::PreferredHeight() const { return Measure(Format().Box.x).y; }

float Label::GetSizeOfWord(std::string_view word) const {
  float ems = 0;
  for (const char32_t character : ToUtf32(word)) ems += G::Canvases().Fonts.Find(character, Font).Advance;
  return ems * FontSize;
}

int Label::CalcMessageLineCount(std::string_view message) const {
  const float room = GetNode().Size().x;
  const float width = GetSizeOfWord(message);
  // A width of 240 in a room of 100 gives 2 + 1 lines. A text that fits counts 0 here, so the line
  // feeds decide, and a room of zero is not divided by.
  const int wrapped = room > 0 && room < width ? RoundToInt(width / room) + 1 : 0;
  return std::max(wrapped, static_cast<int>(std::ranges::count(message, '\n')) + 1);
}

bool Label::NeedsArranging() const { return Fit != ContentFit::None && !Matches(_fitted); }

void Label::Arrange() {
  Node& node = GetNode();
  // The width goes first, because the height is measured by wrapping to the width the node has by
  // then.
  if (FitsAxis(Fit, 0)) node.SetSize({PreferredWidth(), node.Size().y});
  if (FitsAxis(Fit, 1)) node.SetSize({node.Size().x, PreferredHeight()});
  // Recorded after resizing, since the format holds the node's size; an earlier record would not
  // match, and Settle would arrange the label again.
  _fitted = Current();
}

void Label::Draw(Painter& painter) {
  if (Text.empty() || Color.A <= 0) return;
  const TextLayout& layout = Layout();
  const Rect rect = GetNode().LocalRect();
  const Vec2 corner(rect.Center().x - _laidOut.Format.Box.x / 2, rect.Y);
  const Rect lines = Rect::FromMinMax(corner + layout.Origin, corner + layout.Origin + layout.Size);
  if (!painter.Sees(Grown(lines, layout.FontSize / 2))) return;

  // Each layer is drawn for the whole text, or an outline would cover the letter before it.
  const float shrink = layout.FontSize / FontSize;
  // Thins more slowly than the letters: at a quarter of the full size half the outline is left,
  // while the shadow's offset drops to a quarter.
  const float outline = Outline * std::sqrt(shrink);
  if (Shadow) DrawGlyphs(painter, corner + ShadowOffset * shrink, outline, Faded(ShadowColor));
  if (Outline > 0) DrawGlyphs(painter, corner, outline, Faded(OutlineColor));
  DrawGlyphs(painter, corner, 0, std::nullopt);
}

void Label::DrawGlyphs(Painter& painter, Vec2 corner, float swell, std::optional<velmor::Color> color) const {
  const float size = _layout.FontSize;
  const float softEdge = 1 / painter.PixelsPerUnit();
  const PlacedGlyph* previous = nullptr;
  for (const PlacedGlyph& glyph : _layout.Glyphs) {
    if (!glyph.Shape->HasInk) continue;
    const Vec2 pen = corner + glyph.Pen;
    // The gradient varies only with height, so one brush serves a run of glyphs with the same
    // baseline and tint.
    if (!previous || previous->Pen.y != glyph.Pen.y || previous->Source.Tint != glyph.Source.Tint) {
      const velmor::Color own = glyph.Source.Tint ? Faded(*glyph.Source.Tint) : Color;
      painter.SetBrush({.Frame = {pen.x, pen.y, size, size * kCapitalHeight},
                        .Top = color.value_or(own * TopColor),
                        .Bottom = color.value_or(own * BottomColor)});
    }
    previous = &glyph;
    const float thickening = swell + glyph.Shape->Embolden * size;
    painter.SetGlyphShape(size, thickening);
    const GlyphQuad quad = Trimmed(painter.GetAtlas().Find(*glyph.Shape), pen, size, thickening + softEdge);
    painter.Quad(quad.Area, quad.Region, glyph.Source.Italic ? kItalicSlant : 0);
  }
}

}  // namespace velmor
