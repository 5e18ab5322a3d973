// What a drawer needs to know about the camera it draws for, and the hook through which the frame renderer reaches the
// canvas. The world is left-handed with y up; the screen is always 1280 x 720 logical units, origin bottom left.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace velmor {

struct View {
  glm::mat4 ViewMatrix{1};
  glm::mat4 Projection{1};
  // Of the viewport being drawn into.
  glm::ivec2 PixelSize{0};
  // Bit n is set when layer n is seen.
  std::uint32_t LayerMask = ~0u;
  // The projection is flipped in x, which turns every triangle's winding round.
  bool Mirrored = false;

  glm::mat4 ViewProjection() const { return Projection * ViewMatrix; }
};

class CanvasDrawer {
 public:
  // After each camera's shapes: the world-space canvases and texts on the layers it sees.
  virtual void DrawWorld(const View& view) = 0;

  // Last of all. The view is orthographic, one unit per canvas unit, with the world origin at the screen's centre.
  virtual void DrawScreen(const View& view) = 0;

 protected:
  ~CanvasDrawer() = default;
};

}  // namespace velmor
