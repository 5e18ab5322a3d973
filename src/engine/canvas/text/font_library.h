// The typefaces that texts are drawn in. One family is in use at a time, in the two weights that texts take, and what
// it lacks comes from the other families: so Hangul inside Latin text still shows, and Latin inside Korean. All
// measures are in ems and free of hinting, so a text wraps the same way in every window, and none of this needs a
// picture to draw into.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/enum_table.h"

namespace velmor {

VELMOR_ENUM(FontWeight, int, Bold, Black);

struct Glyph {
  int Face = 0;
  unsigned Index = 0;
  float Advance = 0;
  // False for spaces.
  bool HasInk = false;
  // How much thicker it must be drawn to match the weight that was asked for.
  float Embolden = 0;
};

// One straight piece of a glyph's outline, from the pen position on the baseline, y up.
struct OutlineEdge {
  glm::vec2 From;
  glm::vec2 To;
};

class FontLibrary {
 public:
  static constexpr float kLineHeight = 1.2f;
  // From the top of a line. Capitals and Hangul both end up centred in it.
  static constexpr float kBaseline = 0.95f;

  // In "Lato" at first. Throws when a font file is missing.
  FontLibrary();
  ~FontLibrary();

  // False, and nothing changes, for a family that the library does not have.
  [[nodiscard]] bool SetFamily(std::string_view name);
  std::string_view Family() const;
  // Moves on with every change of family, so that whatever was measured before can tell that it is stale.
  std::uint64_t Revision() const { return _revision; }

  // In the family in use. The reference lasts as long as the library, across changes of family. A character that no
  // face has gives an empty box.
  const Glyph& Find(char32_t character, FontWeight weight);
  float Kerning(const Glyph& left, const Glyph& right);
  std::vector<OutlineEdge> Outline(const Glyph& glyph);

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
  size_t _family = 0;
  std::uint64_t _revision = 0;
  // By family and weight.
  std::vector<std::array<std::unordered_map<char32_t, Glyph>, 2>> _glyphs;
};

}  // namespace velmor
