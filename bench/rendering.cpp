// Sixty figures with effects at 1280 x 720, drawn as a window would draw them under the software renderer.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "core/time/frame_time.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/shader.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/vertex_array.h"
#include "support/engine/toy_field.h"

namespace velmor {
namespace {

double MillisecondsOf(const auto& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  gl::Finish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The yardstick: one blended, vertex-coloured quad over the whole screen.
class FullScreenQuad {
 public:
  FullScreenQuad() {
    _quad.SetVertices(std::array<Vec2, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
    _quad.SetIndices(std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
  }

  void Draw() const {
    _shader.Use();
    gl::Apply({.Blend = gl::Blend::Alpha});
    _quad.Draw();
  }

 private:
  gl::Shader _shader{
      "layout(location = 0) in vec2 p; out vec4 c; void main() { gl_Position = vec4(p, 0, 1); c = p.xyxy; }",
      "in vec4 c; out vec4 f; void main() { f = c; }"};
  gl::VertexArray _quad = gl::VertexArray({gl::Attribute::Vec2});
};

struct Battlefield {
  TestEngine Engine{DisplayMode::Offscreen};
  ToyField Field{Engine, 60};

  Battlefield() {
    G::Engine().GetWindow().SetSmoothEdges(false);
    for (int frame = 0; frame < 60; ++frame) Advance();
    G::Engine().Draw();
    gl::Finish();
  }

  void Advance() {
    Field.Animate(G::Time().Time());
    Engine.Step();
  }
};

// Moving the parts and gathering their triangles: everything but the driver's share.
void SixtyUnitsOwnTime(benchmark::State& state) {
  Battlefield battlefield;
  DrawList list;
  for (auto _ : state) {
    battlefield.Advance();
    list.Begin(Camera::AllEnabled().front()->GetView({1280, 720}), {});
    for (Drawable* drawable : Drawable::AllEnabled()) drawable->AddTo(list);
  }
  state.SetLabel("at most 2 ms");
}
BENCHMARK(SixtyUnitsOwnTime)->Unit(benchmark::kMillisecond);

void SixtyUnitsWholeFrame(benchmark::State& state) {
  Battlefield battlefield;
  const FullScreenQuad quad;
  MillisecondsOf([&] { quad.Draw(); });
  double frames = 0;
  double quads = 0;
  for (auto _ : state) {
    quads += MillisecondsOf([&] { quad.Draw(); });
    const double frame = MillisecondsOf([&] {
      battlefield.Advance();
      G::Engine().Draw();
    });
    frames += frame;
    state.SetIterationTime(frame / 1000);
  }
  state.counters["draw calls"] = gl::FrameStatistics().DrawCalls;
  state.counters["triangles"] = gl::FrameStatistics().Triangles;
  state.counters["quads"] = frames / quads;
  state.SetLabel("at most 150 draw calls and 12 quads");
}
BENCHMARK(SixtyUnitsWholeFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
