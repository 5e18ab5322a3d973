/*
 * Draws the opaque and the fading solids of a list, bodies and outline hulls alike, with two
 * variants of one shader. Each pass has Prepare set the uniforms and the state, then fills its
 * buffer from the list and draws it. Filling uses the list's geometry up, so a pass can run once
 * for each filling of the list. Opaque solids go first, since the fading ones blend with what is
 * behind them.
 */
#include "engine/render/drawing/solid_painter.h"

#include "engine/render/gl/state.h"
#include "engine/system/screen.h"

namespace velmor {
namespace {

// A hull is pushed out in proportion to its depth, which the perspective divide takes away again,
// so outlines are equally wide near and far. An unlit vertex gets 0.6 instead of its facing, which
// the fragment shader turns into the full colour with no shine.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 direction;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 treatment;
uniform mat4 viewProjection;
uniform vec3 light;
uniform float outlineUnit;
uniform float outlineFloor;
out vec4 paint;
#ifdef FADING
out vec2 alphaAndBurn;
#endif

void main() {
  float distance = (viewProjection * vec4(position, 1.0)).w;
  vec3 pushed = position + direction * (treatment.y * outlineUnit * distance);
  // Under the ground, the foot of an outline would be lost.
  if (treatment.y > 0.5 && position.y > -0.25) pushed.y = max(pushed.y, outlineFloor);
  gl_Position = viewProjection * vec4(pushed, 1.0);
  float facing = dot(direction, light) * inversesqrt(dot(direction, direction) + 1e-20);
  paint = vec4(color.rgb, mix(0.6, facing, treatment.x));
#ifdef FADING
  alphaAndBurn = vec2(color.a, treatment.z);
#endif
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 paint;
out vec4 fragment;
#ifdef FADING
in vec2 alphaAndBurn;
uniform float grain;
#endif

void main() {
  // Cool, but it deepens a colour rather than greying it.
  vec3 shadow = vec3(0.50, 0.43, 0.58) + 0.32 * paint.rgb;
  float lit = clamp(paint.w * 16.0 - 2.0, 0.0, 1.0);
  float shine = clamp(paint.w * 6.0 - 5.3, 0.0, 0.16);
  vec3 color = paint.rgb * mix(shadow, vec3(1.0), lit);
  fragment = vec4(mix(color, vec3(1.0, 0.98, 0.9), shine), 1.0);
#ifdef FADING
  vec2 p = gl_FragCoord.xy * grain;
  float noise = 0.5 + 0.25 * (sin(p.x + 1.7 * sin(p.y * 0.7)) + sin(p.y * 1.1 + 1.9 * sin(p.x * 0.6)));
  float left = noise + 0.15 - alphaAndBurn.y * 1.16;
  if (left < 0.0) discard;
  if (left < 0.14) fragment.rgb = mix(vec3(1.0, 0.95, 0.6), vec3(1.0, 0.45, 0.1), left / 0.14);
  fragment.a = alphaAndBurn.x;
#endif
})";

void Prepare(gl::Shader& shader, const DrawList& list, gl::Blend blend) {
  constexpr float kNoFloor = -1e9f;
  constexpr float kBurnWavesPerScreenUnit = 0.2f;
  const View& view = list.GetView();
  const Staging& staging = list.GetStaging();
  shader.Use();
  shader.Set("viewProjection", view.ViewProjection());
  shader.Set("light", staging.LightDirection);
  // The picture is 2 high in clip space and Screen::Height in screen units, so this is one screen
  // unit in the world at depth 1.
  shader.Set("outlineUnit", staging.OutlineScale * 2 / (view.Projection[1][1] * Screen::Height));
  // Without a ground the floor is so low that it lifts nothing.
  shader.Set("outlineFloor", staging.HasGround ? DrawList::kOutlineFloor : kNoFloor);
  shader.Set("grain", kBurnWavesPerScreenUnit * Screen::Height / static_cast<float>(view.PixelSize.y));
  // Mirroring reverses the winding of every triangle, so the other side has to be culled.
  gl::Apply({.Blend = blend,
             .Cull = view.Mirrored ? gl::Cull::Front : gl::Cull::Back,
             .DepthTest = true,
             .DepthWrite = true,
             .Scissor = staging.Scissor});
}

}  // namespace

SolidPainter::SolidPainter()
    : _opaqueShader(kVertexShader, kFragmentShader), _fadingShader(kVertexShader, kFragmentShader, "#define FADING") {}

void SolidPainter::PaintOpaque(DrawList& list) {
  if (list.Opaque.IsEmpty() && list.Merged.empty()) return;
  Prepare(_opaqueShader, list, gl::Blend::Off);
  _opaque.Fill(list.Opaque);
  _opaque.Draw();
  // Merged scenery shares the shader and state set above, so it has to follow Prepare.
  for (const SolidBuffer* merged : list.Merged) merged->Draw();
}

void SolidPainter::PaintFading(DrawList& list) {
  if (list.Fading.IsEmpty()) return;
  Prepare(_fadingShader, list, gl::Blend::Alpha);
  _fading.Fill(list.Fading);
  _fading.Draw();
}

}  // namespace velmor
