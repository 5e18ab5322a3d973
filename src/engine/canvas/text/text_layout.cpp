/*
 * Measures each character once in ems, then breaks the text into lines and scales those measures
 * by the font size. With best fit, Set breaks the text again at ever smaller sizes until Fits
 * agrees or the smallest size is reached, and Place then turns the lines into pen positions. The
 * lines follow on from each other without gaps, so glyph i belongs to character i.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace velmor {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestFontSize = 5;
// Keeps a text that was measured and then given exactly that room from wrapping on a rounding error.
constexpr float kTolerance = 0.01f;
// The ink of a line is less high than the line, so a box may be that much lower without anything sticking out.
constexpr float kInkHeight = 1;

struct Line {
  size_t Begin = 0;
  size_t End = 0;
  // In ems, without the spaces at its end.
  float Width = 0;
};

struct Lines {
  std::vector<Line> List;
  float Width = 0;
  bool SplitsWord = false;
};

class Typesetter {
 public:
  Typesetter(std::span<const StyledCharacter> text, const TextFormat& format, FontLibrary& fonts)
      : _text(text), _format(format) {
    for (const StyledCharacter& character : text) {
      // Line breaks and other control characters take the glyph of a space, which keeps the glyphs
      // in step with the text. Pointers to glyphs may be kept because the library's references
      // last as long as it does.
      const Glyph& glyph =
          fonts.Find(character.Code < U' ' ? U' ' : character.Code, character.Bold ? FontWeight::Black : format.Weight);
      // Kerning goes into the advance of the glyph before, so adding up advances leads straight to
      // the next pen position.
      if (!_glyphs.empty()) _advances.back() += fonts.Kerning(*_glyphs.back(), glyph);
      _glyphs.push_back(&glyph);
      _advances.push_back(glyph.Advance);
    }
  }

  TextLayout Set() const {
    float size = _format.FontSize;
    Lines lines = Break(size);
    while (_format.BestFit && size > kSmallestFontSize && !Fits(lines, size)) {
      // Large sizes shrink faster: 100 goes to 97, while 20 goes to 19. The last step may land a
      // little below the smallest size, and that result is used even if it does not fit.
      size -= std::max(1.f, std::floor(size / 32));
      lines = Break(size);
    }
    return Place(lines, size);
  }

 private:
  static float Limit(float side) { return side > 0 ? side + kTolerance : kUnlimited; }
  float LinePitch() const { return FontLibrary::kLineHeight * _format.LineSpacing; }

  bool Fits(const Lines& lines, float size) const {
    // With sizes 20 and 15, a split word at 16 forces another step down, but at 15 it is accepted
    // if the box has room.
    if (lines.SplitsWord && size > _format.MinFontSize) return false;
    // Two lines at normal spacing need 1.2 + 1 = 2.2 ems, so 44 units at size 20. Break gives at
    // least one line, so the subtraction cannot wrap around.
    const float height = (lines.List.size() - 1) * LinePitch() + kInkHeight;
    return lines.Width * size <= Limit(_format.Box.x) && height * size <= Limit(_format.Box.y);
  }

  bool StartsWord(size_t index) const {
    const char32_t previous = _text[index - 1].Code;
    // "well-known" may break after its hyphen, but the minus of " -5" stays with its number. The
    // index must be at least 1.
    const bool afterHyphen = previous == U'-' && index > 1 && _text[index - 2].Code != U' ';
    return previous == U' ' || afterHyphen;
  }

  Lines Break(float size) const {
    const float room = _format.Wrap ? Limit(_format.Box.x) / size : kUnlimited;
    Lines lines;
    size_t next = 0;
    // Runs once even for an empty text, which so gets one empty line.
    do {
      const Line& line = lines.List.emplace_back(TakeLine(next, room, lines.SplitsWord));
      lines.Width = std::max(lines.Width, line.Width);
      next = line.End;
    } while (next < _text.size());
    // A line break at the very end opens one more line, which the loop above does not reach.
    if (!_text.empty() && _text.back().Code == U'\n') lines.List.push_back({next, next});
    return lines;
  }

  // Takes characters from begin until one no longer fits, then falls back to the last word start.
  // With letters of 0.5, a space of 0.25 and room for 1.5, "ab cd" reaches 1.75 at the c, so the
  // line is "ab " with a width of 1.
  Line TakeLine(size_t begin, float room, bool& splitsWord) const {
    Line line{begin, begin};
    Line wholeWords = line;
    for (float pen = 0; line.End < _text.size(); pen += _advances[line.End++]) {
      const char32_t code = _text[line.End].Code;
      if (code == U'\n') return {begin, line.End + 1, line.Width};
      // Spaces move the pen but not the width, so those at the end of a line may hang over the
      // edge without causing a wrap.
      if (code == U' ') continue;
      if (line.Width > 0 && StartsWord(line.End)) wholeWords = line;
      const float width = pen + _glyphs[line.End]->Advance;
      // The first character is taken however narrow the room is, or Break would never get past it.
      if (width > room && line.End > begin) {
        if (wholeWords.End > begin) return wholeWords;
        splitsWord = true;
        break;
      }
      line.Width = width;
    }
    return line;
  }

  TextLayout Place(const Lines& lines, float size) const {
    TextLayout layout{.FontSize = size, .LineCount = static_cast<int>(lines.List.size())};
    layout.Size = glm::vec2(lines.Width, (layout.LineCount - 1) * LinePitch() + FontLibrary::kLineHeight) * size;
    layout.Origin = (_format.Box - layout.Size) * _format.Alignment;
    layout.Glyphs.reserve(_text.size());
    // Two lines at size 20 are 48 high, so their baselines lie 29 and 5 above the origin.
    float baseline = layout.Origin.y + layout.Size.y - FontLibrary::kBaseline * size;
    for (const Line& line : lines.List) {
      // Each line is aligned by its own width. A side of zero makes this negative, so centred text
      // then lies evenly around the box's corner.
      float pen = (_format.Box.x - line.Width * size) * _format.Alignment.x;
      for (size_t i = line.Begin; i < line.End; pen += _advances[i++] * size) {
        layout.Glyphs.push_back({_glyphs[i], {pen, baseline}, _text[i]});
      }
      baseline -= LinePitch() * size;
    }
    return layout;
  }

  std::span<const StyledCharacter> _text;
  const TextFormat& _format;
  std::vector<const Glyph*> _glyphs;
  // With the kerning against the next glyph.
  std::vector<float> _advances;
};

}  // namespace

TextLayout TextLayout::Of(std::span<const StyledCharacter> text, const TextFormat& format, FontLibrary& fonts) {
  return Typesetter(text, format, fonts).Set();
}

}  // namespace velmor
