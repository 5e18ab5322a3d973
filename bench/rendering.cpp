// A battle of sixty units at 1280 x 720, drawn as a window would draw them under the software renderer.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "battle_ui/visuals/effects/effect_manager.h"
#include "core/collections/algorithms.h"
#include "core/time/frame_time.h"
#include "core/time/thread_time.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/shader.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/vertex_array.h"
#include "support/battle_ui/shown_field.h"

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

// Both bases, three champions a side and minions of every build, all fighting in view. Nobody can die.
struct Battlefield {
  static constexpr int kUnits = 60;
  static constexpr int kMinions[] = {200201, 200202, 200203, 200209, 200210, 200201, 200202, 200204};

  ShownField Shown{DisplayMode::Offscreen};

  Battlefield() {
    G::Engine().GetWindow().SetSmoothEdges(false);
    StagedBattle& battle = Shown.Show(Shown.IdleBattle());
    Muster(battle, battle.Left());
    Muster(battle, battle.Right());
    for (UnitObject* unit : ToVector(battle.Units.All())) {
      battle.ApplyCrowdControl(*unit, "NoneShaderChangeImmortal", 100);
    }
    for (int frame = 0; frame < 150; ++frame) Advance();
    G::Engine().Draw();
    gl::Finish();
  }

  static void Muster(StagedBattle& battle, TeamHandler& team) {
    const int recruits = kUnits / 2 - static_cast<int>(team.GuardTowers.size()) - 1;
    for (int i = 0; i < recruits; ++i) {
      const int row = i / 6;
      const float x = -team.TeamForward.x * static_cast<float>(2 + row * 2);
      const float z = std::array{-8.0f, -5.5f, -3.0f, 3.0f, 5.5f, 8.0f}[i % 6];
      if (i < std::ssize(team.BattleChampionCards)) {
        battle.SpawnChampion(team, team.BattleChampionCards[i].Champion.OriginalUnitId, x, z);
      } else {
        battle.Spawn(team, kMinions[i % std::size(kMinions)], x, z);
      }
    }
  }

  // With a blast every second, on top of the fighters' own shots and sparks.
  void Advance() {
    if (G::Time().FrameCount() % 30 == 0) {
      EffectManager::ShowEffect("burst_fire", {0, 0, 5.5f}, 1)->SetLocalScale(2.5f);
    }
    Shown.Step();
  }
};

constexpr int kFrames = 300;

// The battle's step, the bodies and their triangles, and the status bars: everything but the driver's share of the
// scene. The time is this thread's own, so that a busy machine does not count against the frame.
void SixtyUnitsOwnTime(benchmark::State& state) {
  Battlefield battlefield;
  DrawList list;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    battlefield.Advance();
    list.Begin(CameraController::CurrentCamera()->GetView({1280, 720}), {});
    for (Drawable* drawable : Drawable::AllEnabled()) drawable->AddTo(list);
    G::Canvases().DrawWorld(CameraController::CurrentBillboardCamera()->GetView({1280, 720}));
    state.SetIterationTime(ThreadSeconds() - start);
  }
  state.SetLabel("at most 2 ms");
}
BENCHMARK(SixtyUnitsOwnTime)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseManualTime();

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
  battlefield.Shown.Screenshot("sixty_units");
  state.counters["draw calls"] = gl::FrameStatistics().DrawCalls;
  state.counters["triangles"] = gl::FrameStatistics().Triangles;
  state.counters["quads"] = frames / quads;
  state.SetLabel("at most 150 draw calls and 12 quads");
}
BENCHMARK(SixtyUnitsWholeFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseManualTime();

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
