// Redraws the picture through a camera's enabled filters, all in one pass.
#pragma once

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shader.h"
#include "engine/render/gl/vertex_array.h"

namespace velmor {

class Camera;

class FilterPainter {
 public:
  FilterPainter();

  void Paint(const Camera& camera, gl::RenderTarget& target);

 private:
  gl::Shader _shader;
  gl::VertexArray _cover{gl::VertexArray({gl::Attribute::Vec2})};
};

}  // namespace velmor
