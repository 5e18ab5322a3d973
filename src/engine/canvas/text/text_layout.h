// Turns characters into lines: where they wrap, and how small they must become to fit their box. Lines break between
// words, in Korean too; a word is split only when it is too long even at the smallest comfortable size.
#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/canvas/text/font_library.h"
#include "engine/canvas/text/rich_text.h"

namespace velmor {

struct TextFormat {
  FontWeight Weight = FontWeight::Bold;
  float FontSize = 20;
  // Best fit shrinks down to this before it splits words, and below it only when nothing else helps.
  float MinFontSize = 15;
  float LineSpacing = 1;
  bool Wrap = true;
  bool BestFit = true;
  // Where the lines sit in the box, from (0, 0) at the bottom left to (1, 1) at the top right.
  glm::vec2 Alignment{0.5f};
  // A side that is zero or less sets no limit.
  glm::vec2 Box{0};

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  const Glyph* Shape;
  // On the baseline, from the box's bottom left corner.
  glm::vec2 Pen;
  StyledCharacter Source;
};

struct TextLayout {
  // One for each character, spaces and line breaks included.
  std::vector<PlacedGlyph> Glyphs;
  // After best fit.
  float FontSize = 0;
  int LineCount = 0;
  // Of all the lines together, and their bottom left corner in the box.
  glm::vec2 Size{0};
  glm::vec2 Origin{0};

  static TextLayout Of(std::span<const StyledCharacter> text, const TextFormat& format, FontLibrary& fonts);
};

}  // namespace velmor
