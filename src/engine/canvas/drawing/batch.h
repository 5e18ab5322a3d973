// Collects the canvas's polygons and sends them to the graphics card together. One shader draws pictures, rounded
// boxes and glyphs alike, so a new draw call is needed only when the texture changes.
#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "engine/render/gl/shader.h"
#include "engine/render/gl/texture.h"
#include "engine/render/gl/vertex_array.h"

namespace velmor {

// With premultiplied alpha.
using PackedColor = glm::u8vec4;

struct CanvasVertex {
  glm::vec3 Position;
  glm::vec2 Uv;
  // Canvas units from the centre of the shape.
  glm::vec2 Local;
  // A box: half width, half height, corner radius, outline width. A glyph: minus the distance that the texture's alpha
  // spans, then how much to thicken it.
  glm::vec4 Shape;
  PackedColor Fill;
  PackedColor Outline;
  // Blur in canvas units, and greyness.
  glm::u8vec4 Effects;
};

class Batch {
 public:
  Batch();

  void Begin(const glm::mat4& viewProjection) { _viewProjection = viewProjection; }

  // Room for the corners of one convex polygon, valid until the next call.
  CanvasVertex* Add(const gl::Texture& texture, int corners);

  void Flush();

 private:
  gl::Shader _shader;
  gl::VertexArray _triangles;
  glm::mat4 _viewProjection{1};
  const gl::Texture* _texture = nullptr;
  // Both only grow, so that a frame does not spend its time constructing elements.
  std::vector<CanvasVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::uint32_t _vertexCount = 0;
  std::uint32_t _indexCount = 0;
};

}  // namespace velmor
