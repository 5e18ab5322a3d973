/*
 * Turns a string into styled characters in one forward pass. Tags add no characters: they change
 * the state in OpenTags, and each character copies that state as it is read. What stands in angle
 * brackets but is no tag goes back into the text one character at a time.
 */
#include "engine/canvas/text/rich_text.h"

#include <algorithm>
#include <utility>

#include "core/text/strings.h"
#include "core/text/utf.h"

namespace velmor {
namespace {

// Chosen to read well on the game's dark panels.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[]{
    {"black", 0x12102b},  {"blue", 0x3fa9ff},      {"green", 0x5fd35a}, {"grey", 0xa0a0b4},
    {"olive", 0xb0b048},  {"lightblue", 0xadd8e6}, {"red", 0xff5a5f},   {"teal", 0x4be3c1},
    {"orange", 0xff9838}, {"white", 0xfff8ec},     {"yellow", 0xffd84a}};

// Names match in lower case only, and whatever is not in the table goes on to ParseColor.
std::optional<Color> ParseTagColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == value) return Color::FromRgb(rgb);
  }
  return ParseColor(value);
}

class OpenTags {
 public:
  // Takes what stands between the brackets; false when that is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") return Count(_bold, tag);
    if (tag == "i" || tag == "/i") return Count(_italic, tag);
    if (tag == "/color") {
      // Colours nest, so closing one brings back the one around it. A closing tag with nothing
      // open is still swallowed.
      if (!_colors.empty()) _colors.pop_back();
      return true;
    }
    const auto [name, value] = SplitOnce(tag, '=');
    const std::optional<Color> color = name == "color" ? ParseTagColor(Trim(value, "\"")) : std::nullopt;
    if (color) _colors.push_back(*color);
    return color.has_value();
  }

  StyledCharacter Style(char32_t code) const {
    return {code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _bold > 0, _italic > 0};
  }

 private:
  static bool Count(int& depth, std::string_view tag) {
    // A depth and not a flag, so in <b><b>x</b>y</b> the y is bold too. Stopping at zero keeps a
    // stray closing tag from cancelling a later opening one.
    depth = std::max(0, depth + (tag.starts_with('/') ? -1 : 1));
    return true;
  }

  std::vector<Color> _colors;
  int _bold = 0;
  int _italic = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  for (size_t offset = 0; offset < text.size();) {
    // In "a < b <b>c" the first bracket pairs with the only '>', which gives no tag. Just that '<'
    // is then shown, and the scan goes on and still finds <b>.
    const size_t close = text[offset] == '<' ? text.find('>', offset) : text.npos;
    if (close != text.npos && tags.Apply(text.substr(offset + 1, close - offset - 1))) {
      offset = close + 1;
    } else {
      characters.push_back(tags.Style(NextCodePoint(text, offset)));
    }
  }
  return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  for (const char32_t code : ToUtf32(text)) characters.push_back({code});
  return characters;
}

}  // namespace velmor
