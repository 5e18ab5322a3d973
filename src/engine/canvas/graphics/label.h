// A text in its node's rectangle. It wraps, and shrinks when it has to, so it is never cut off; or the rectangle can
// follow the text instead. Lines are set again only when the text, its format, the rectangle or the font's family has
// changed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/alignment.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/canvas/text/text_layout.h"

namespace velmor {

class Label : public Graphic, public Arranger {
 public:
  template <class Table>
  static void Describe(Table& table) {
    Graphic::Describe(table);
    table.Property("Text", &Label::Text, &Label::SetTextKey);
    // After the key, so that a clone ends up with the very same text.
    table.Add("RawText", &Label::Text);
    using Self = typename Table::template Dependent<Label>;
    VELMOR_FOR_EACH(VELMOR_MEMBER_, Font, FontSize, MinFontSize, Align, LineSpacing, Wrap, BestFit, RichText, Fit)
  }

  // Shown as it stands.
  std::string Text;
  FontWeight Font = FontWeight::Bold;
  // With best fit, the largest size.
  float FontSize = 20;
  float MinFontSize = 15;
  Alignment Align = Alignment::Center;
  float LineSpacing = 1;
  bool Wrap = true;
  bool BestFit = true;
  // Switch the tags off for whatever a player wrote.
  bool RichText = true;
  // Read when the label is enabled.
  ContentFit Fit = ContentFit::None;

  Label();

  // Shows the string table's text for that key, as a template's `text` does.
  void SetTextKey(const std::string& key);

  // Both at the full font size: the text on unwrapped lines, and wrapped to the node's width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // The advances of the characters added up, at the full font size.
  float GetSizeOfWord(std::string_view word) const;
  // An estimate, from that width and from the line feeds, of the lines a message would take here.
  int CalcMessageLineCount(std::string_view message) const;

  // The lines as they are drawn.
  const TextLayout& Layout();

  void Draw(Painter& painter) override;
  bool NeedsArranging() const override;
  void Arrange() override;

 private:
  // All that a layout depends on.
  struct Source {
    std::string Text;
    bool RichText = true;
    TextFormat Format;
    std::uint64_t FontRevision = 0;
  };

  Source Current() const;

  void OnEnable() override;
  void OnDisable() override;

  TextFormat Format() const;
  bool Matches(const Source& source) const;
  TextLayout LayOut(const TextFormat& format) const;
  Vec2 Measure(float width) const;
  // Without a colour, each glyph takes its own.
  void DrawGlyphs(Painter& painter, Vec2 corner, float swell, std::optional<velmor::Color> color) const;

  TextLayout _layout;
  Source _laidOut;
  Source _fitted;
};

}  // namespace velmor
