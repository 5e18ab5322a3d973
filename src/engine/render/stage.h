// Shows 3D things inside a page. The shapes, particles and trails below a stage are drawn at its place in the canvas's
// order, in canvas units and seen straight on, and no camera sees them.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/roster.h"
#include "engine/render/view.h"

namespace velmor {

class Drawable;

class Stage : public Listed<Stage> {
 public:
  // Times every outline's width. A figure fills much more of a page than of the battlefield.
  float OutlineScale = 1.7f;

  // For the canvas, which must apply its own GL state again afterwards. The scissor is in pixels.
  void Draw(const View& view, float alpha, std::optional<glm::ivec4> scissor = {});

  VELMOR_COMPONENT(Stage, Component, OutlineScale)

 private:
  friend class FrameRenderer;

  // Gathered anew for every frame drawn.
  std::vector<Drawable*> _cast;
};

}  // namespace velmor
