// A glyph as a picture of distances to its outline. One such picture serves every size, and moving the threshold gives
// outlines and shadows for nothing.
#pragma once

#include <span>

#include "engine/canvas/text/font_library.h"
#include "engine/system/bitmap.h"

namespace velmor {

struct DistanceField {
  static constexpr float kPixelsPerEm = 48;
  // In ems: how far from the outline distances are kept, and so the thickest outline a text can have.
  static constexpr float kReach = 0.25f;

  // Alpha runs from 0 at kReach outside to 255 at kReach inside; the colour is white.
  Bitmap Picture;
  // The picture's top left corner, in ems from the pen position.
  glm::vec2 TopLeft{0};

  static DistanceField Of(std::span<const OutlineEdge> outline);
};

}  // namespace velmor
