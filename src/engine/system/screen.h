// The logical screen. Whatever the window's size, the game sees 1280 x 720 units with the origin at the bottom left,
// shown as large as fits between black bars.
#pragma once

#include <glm/vec2.hpp>

namespace velmor {

namespace Screen {
inline constexpr float Width = 1280;
inline constexpr float Height = 720;
inline constexpr glm::vec2 Size{Width, Height};
}  // namespace Screen

// Where the logical screen lies inside a window.
struct Letterbox {
  glm::ivec2 Offset;
  glm::ivec2 Size;

  static Letterbox Fit(glm::ivec2 windowSize);

  // Window points count from the top left. One on a bar or outside the window gives the nearest edge.
  glm::vec2 ToScreen(glm::vec2 windowPoint) const;
  glm::vec2 ToWindow(glm::vec2 screenPoint) const;
  bool Contains(glm::ivec2 windowPoint) const;
};

}  // namespace velmor
