// Draws a list's translucent pieces from back to front. Blended and additive ones share a draw call; only a change of
// texture starts another.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/shader.h"
#include "engine/render/gl/texture.h"
#include "engine/render/gl/vertex_array.h"

namespace velmor {

class EffectPainter {
 public:
  EffectPainter();

  void Paint(DrawList& list);

 private:
  void Upload(EffectGeometry& geometry);
  void Use(const EffectPiece& piece, const View& view);
  const gl::Texture& TextureNamed(std::string_view file);

  gl::Shader _plainShader;
  gl::Shader _texturedShader;
  gl::VertexArray _array{{gl::Attribute::Vec3, gl::Attribute::Vec2, gl::Attribute::Color}};
  Scratch<std::uint32_t> _sortedIndices;
  std::map<std::string, std::unique_ptr<gl::Texture>, std::less<>> _textures;
};

}  // namespace velmor
