/*
 * Gathers polygons that use the same texture and draws them in one call. `Add` reserves corners
 * for the caller to fill in and flushes first when the texture changes; `Flush` uploads and draws
 * what has gathered. One shader serves both glyphs and rounded boxes, told apart by the sign of
 * the shape's x.
 */
#include "engine/canvas/drawing/batch.h"

#include "engine/render/gl/state.h"

namespace velmor {
namespace {

constexpr std::uint32_t kGrowth = 4096;

// The flat outputs are not blended across a triangle, so the corners of a polygon must agree on
// them; the fill may vary from corner to corner.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec4 aOutline;
layout(location = 6) in vec4 aEffects;
uniform mat4 uViewProjection;
out vec4 vUvLocal;
out vec4 vFill;
flat out vec4 vShape;
flat out vec4 vOutline;
flat out vec2 vEffects;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUvLocal = vec4(aUv, aLocal);
  vFill = aFill;
  vShape = aShape;
  vOutline = aOutline;
  vEffects = vec2(aEffects.x * 255.0, aEffects.y);
})";

// `inside` is the distance to the edge, positive within. For a box of half size 50 by 20 and
// radius 5, the centre gives `corner` (-45, -15) and 5 + 15 = 20. `sharpness` turns it into
// pixels, so edges fade over about one, or wider with `vEffects.x`.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture;
in vec4 vUvLocal;
in vec4 vFill;
flat in vec4 vShape;
flat in vec4 vOutline;
flat in vec2 vEffects;
out vec4 oColor;

void main() {
  vec4 texel = texture(uTexture, vUvLocal.xy);
  vec2 local = vUvLocal.zw;
  bool isGlyph = vShape.x < 0.0;

  vec2 corner = abs(local) - vShape.xy + vShape.z;
  float insideBox = vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  float inside = isGlyph ? (0.5 - texel.a) * vShape.x + vShape.y : insideBox;

  vec2 alongX = dFdx(local);
  vec2 alongY = dFdy(local);
  float sharpness = inversesqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY)) + vEffects.x * vEffects.x);
  float covered = clamp(inside * sharpness + 0.5, 0.0, 1.0);
  float filled = clamp((inside - vShape.w) * sharpness + 0.5, 0.0, 1.0);
  if (vEffects.x > 0.0) {
    covered *= covered * (3.0 - 2.0 * covered);
    filled *= filled * (3.0 - 2.0 * filled);
  }

  vec4 color = (isGlyph ? vFill : vFill * texel) * filled + vOutline * (covered - filled);
  oColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.27, 0.52, 0.11))), vEffects.y), color.a);
})";

}  // namespace

Batch::Batch()
    : _shader(kVertexShader, kFragmentShader),
      _triangles({gl::Attribute::Vec3, gl::Attribute::Vec2, gl::Attribute::Vec2, gl::Attribute::Vec4,
                  gl::Attribute::Color, gl::Attribute::Color, gl::Attribute::Color}) {}

CanvasVertex* Batch::Add(const gl::Texture& texture, int corners) {
  if (&texture != _texture) Flush();
  _texture = &texture;
  // The arrays grow by one step at most, so a polygon may not have more than 4096 corners. Growing
  // can move them, which ends the use of pointers returned earlier.
  if (_vertexCount + corners > _vertices.size()) {
    _vertices.resize(_vertices.size() + kGrowth);
    _indices.resize(_vertices.size() * 3);
  }
  const std::uint32_t first = _vertexCount;
  _vertexCount += corners;
  std::uint32_t* index = &_indices[_indexCount];
  // A fan from the first corner, right for convex polygons of three corners or more: four corners
  // give 0, 1, 2 and 0, 2, 3.
  for (std::uint32_t corner = first + 2; corner < _vertexCount; ++corner) {
    *index++ = first;
    *index++ = corner - 1;
    *index++ = corner;
  }
  _indexCount += (corners - 2) * 3;
  return &_vertices[first];
}

void Batch::Flush() {
  // `_texture` may have been destroyed since the last flush; with nothing waiting it is not
  // touched.
  if (_indexCount == 0) return;
  gl::Apply({.Blend = gl::Blend::Premultiplied});
  _shader.Use();
  // One matrix serves everything waiting, so a flush must come before it changes.
  _shader.Set("uViewProjection", _viewProjection);
  _texture->Bind();
  _triangles.SetVertices(std::span(_vertices.data(), _vertexCount));
  _triangles.SetIndices({_indices.data(), _indexCount});
  _triangles.Draw();
  _vertexCount = 0;
  _indexCount = 0;
}

}  // namespace velmor
