// A page of 1,000 visible nodes: 200 cards of a box, a picture, a gauge and a caption. The budget is 1 ms of our own
// time a frame and 30 draw calls. The driver's share is left out, since in software it would be nearly all, but is
// shown beside it. The time is what this thread spends, so that a busy machine does not count against the page.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/time/thread_time.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/state.h"
#include "support/engine/canvas_test.h"

// These take the place of the driver's own, so that it draws no pixels: its drawing would leave this thread's caches
// cold for the next frame, which slows our own work by as much again (the collection's scrolling test draws for real,
// and shows it). Everything up to the draw call, uploads included, still runs, and the driver's share of that is left
// out as everywhere, by gl::DriverTime.
extern "C" void glDrawElementsInstanced(unsigned, int, unsigned, const void*, int) {}
extern "C" void glClear(unsigned) {}

namespace velmor {
namespace {

constexpr int kCards = 200;
constexpr int kPictures = 40;

Node& ShowPage(CanvasEngine& engine) {
  for (int i = 0; i < kPictures; ++i) engine.AddSprite(fmt::format("Art{}", i), {192, 192}, {1, 0.5f, 0}, {0, 0.5f, 1});
  std::string cards;
  for (int i = 0; i < kCards; ++i) {
    cards += fmt::format(R"(<Button>
      <Image pos="0 10" size="36" sprite="Art{}"/>
      <Bar dock="fill-bottom" pos="0 4" size="-8 12" value="0.6"/>
      <Label style="strong" pos="0 -8" size="56 20" fontSize="15" text="Card {}"/>
    </Button>)",
                         i % kPictures, i);
  }
  return engine.Show(
      fmt::format(R"(<ScrollView anchor="fill"><Grid cellSize="60 68" spacing="3">{}</Grid></ScrollView>)", cards));
}

void RunFrames(benchmark::State& state, DisplayMode mode, bool moves) {
  CanvasEngine engine(mode);
  Node& page = ShowPage(engine).Child(0);
  G::Engine().Draw();
  const gl::DriverTime driver;
  int frame = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds(), driverBefore = driver.Seconds();
    if (moves) page.SetLocalPositionX(static_cast<float>(++frame % 2));
    engine.Step();
    G::Engine().Draw();
    state.SetIterationTime(ThreadSeconds() - start - (driver.Seconds() - driverBefore));
  }
  state.SetLabel(mode == DisplayMode::None ? "at most 1 ms" : "at most 1 ms and 30 draw calls");
  if (mode == DisplayMode::None) return;
  state.counters["driver_ms"] = benchmark::Counter(1e3 * driver.Seconds(), benchmark::Counter::kAvgIterations);
  state.counters["draw_calls"] = gl::FrameStatistics().DrawCalls;
  state.counters["triangles"] = gl::FrameStatistics().Triangles;
}

BENCHMARK_CAPTURE(RunFrames, still, DisplayMode::Offscreen, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(RunFrames, moving, DisplayMode::Offscreen, true)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(RunFrames, no_drawing, DisplayMode::None, false)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
