// Draws a list's solids with the toon shader: a lit tone, a cool shadow tone, a soft highlight and one dark outline.
#pragma once

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/solid_buffer.h"
#include "engine/render/gl/shader.h"

namespace velmor {

class SolidPainter {
 public:
  SolidPainter();

  void PaintOpaque(DrawList& list);
  void PaintFading(DrawList& list);

 private:
  gl::Shader _opaqueShader;
  gl::Shader _fadingShader;
  SolidBuffer _opaque;
  SolidBuffer _fading;
};

}  // namespace velmor
