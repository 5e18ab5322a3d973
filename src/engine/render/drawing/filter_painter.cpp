/*
 * Applies a camera's shock wave and glow by copying the picture and drawing it back through one
 * shader. Paint does nothing when neither filter is enabled. When only one is, the other gets a
 * value that cancels it, so the shader needs no variants.
 */
#include "engine/render/drawing/filter_painter.h"

#include <array>

#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/filters.h"
#include "engine/render/gl/state.h"

namespace velmor {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
out vec2 place;

void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  place = position * 0.5 + 0.5;
})";

// The wave is a ring at radius 1.2 * progress, 0.14 wide to either side. Its bend is zero at the
// middle and at both edges, so the picture does not tear there, and it dies away as progress nears
// 1. The glow is screened on, which cannot push a colour past 1.
constexpr std::string_view kFragmentShader = R"(
in vec2 place;
uniform sampler2D picture;
uniform vec4 viewport;
uniform float aspect;
uniform float progress;
uniform float threshold;
out vec4 fragment;

vec3 At(vec2 point) { return texture(picture, viewport.xy + point * viewport.zw).rgb; }

void main() {
  vec2 outward = (place - 0.5) * vec2(aspect, 1.0);
  float radius = length(outward) + 1e-4;
  float across = clamp((radius - progress * 1.2) / 0.14, -1.0, 1.0);
  float bend = across * (1.0 - across * across) * (1.0 - progress) * 0.12;
  vec2 point = place - outward / radius * bend / vec2(aspect, 1.0);

  vec3 color = At(point);
  vec3 around = (color + At(point + vec2(0.002, 0.004)) + At(point - vec2(0.002, 0.004))) / 3.0;
  vec3 glow = max(around - threshold, 0.0) * vec3(1.0, 0.9, 0.7);
  fragment = vec4(1.0 - (1.0 - color) * (1.0 - min(glow, 1.0)), 1.0);
})";

template <class Filter>
const Filter* EnabledFilter(const Camera& camera) {
  const Filter* filter = camera.GetComponent<Filter>();
  return filter && filter->Enabled() ? filter : nullptr;
}

}  // namespace

FilterPainter::FilterPainter() : _shader(kVertexShader, kFragmentShader) {
  // One triangle larger than the viewport covers it without a diagonal seam.
  _cover.SetVertices(std::array<Vec2, 3>{{{-1, -1}, {3, -1}, {-1, 3}}});
  _cover.SetIndices(std::array<std::uint32_t, 3>{0, 1, 2});
}

void FilterPainter::Paint(const Camera& camera, gl::RenderTarget& target) {
  const auto* shockWave = EnabledFilter<ShockWaveFilter>(camera);
  const auto* glow = EnabledFilter<GlowFilter>(camera);
  if (!shockWave && !glow) return;
  // A copy is read because a texture cannot be sampled while it is being drawn to.
  target.Snapshot().Bind();
  _shader.Use();
  _shader.Set("viewport", camera.Viewport);
  _shader.Set("aspect", camera.Aspect());
  // Without a wave, 1 makes the bend zero. Above 1 the bend would turn inside out, hence the
  // clamp.
  _shader.Set("progress", shockWave ? Clamp01(shockWave->Progress) : 1.f);
  _shader.Set("threshold", glow ? glow->Precision : 1.f);
  gl::Apply({});
  _cover.Draw();
}

}  // namespace velmor
