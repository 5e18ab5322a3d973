// The tags a text may carry: <color=#RRGGBB> or <color=red>, <b> and <i>, each with its closing tag. Anything else in
// angle brackets is shown as it stands.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/math/color.h"

namespace velmor {

struct StyledCharacter {
  char32_t Code = 0;
  // Replaces the text's own colour.
  std::optional<Color> Tint;
  bool Bold = false;
  bool Italic = false;
};

std::vector<StyledCharacter> ParseRichText(std::string_view text);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace velmor
