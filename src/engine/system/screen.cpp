/*
 * Converts between window points, counted from the top left, and logical ones, counted from the
 * bottom left, which is why both conversions flip y.
 */
#include "engine/system/screen.h"

#include <algorithm>
#include <glm/common.hpp>

namespace velmor {

Letterbox Letterbox::Fit(glm::ivec2 windowSize) {
  const glm::vec2 ratio = glm::vec2(windowSize) / Screen::Size;
  // A 1920 x 1200 window has ratios 1.5 and 1.67; the smaller gives 1920 x 1080, with bars 60
  // high. At least 1 each way, so that `ToScreen` never divides by zero.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Screen::Size * std::min(ratio.x, ratio.y))), 1);
  return {(windowSize - size) / 2, size};
}

glm::vec2 Letterbox::ToScreen(glm::vec2 windowPoint) const {
  const glm::vec2 fraction = glm::clamp((windowPoint - glm::vec2(Offset)) / glm::vec2(Size), 0.f, 1.f);
  return glm::vec2(fraction.x, 1 - fraction.y) * Screen::Size;
}

glm::vec2 Letterbox::ToWindow(glm::vec2 screenPoint) const {
  const glm::vec2 fraction = screenPoint / Screen::Size;
  return glm::vec2(Offset) + glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(Size);
}

bool Letterbox::Contains(glm::ivec2 windowPoint) const {
  const glm::ivec2 inside = windowPoint - Offset;
  return inside.x >= 0 && inside.y >= 0 && inside.x < Size.x && inside.y < Size.y;
}

}  // namespace velmor
