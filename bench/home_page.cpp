// The whole game as a returning player meets it offline: from its start to the home page, and then that page left
// alone for ten seconds. Our own work is what this thread spends outside drawing a frame; the drawing, which under a
// software renderer is nearly all the driver's, is counted apart. The waits and fades run on the real clock and cost
// nothing while the frame pacer sleeps. Memory is the peak beyond that of an empty window with a GL context, measured
// first in this same process, so that the program's own code and libraries cancel out.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/time/thread_time.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/frame_pacer.h"
#include "engine/system/preferences.h"
#include "engine/system/window.h"
#include "launcher/game.h"
#include "screens/progress/important_notice_dialog.h"
#include "support/core/content_folders.h"
#include "support/core/temp_folder.h"
#include "support/launcher/game_test.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kIdleSeconds = 10;
// Far more than a start takes, so that a start which never arrives ends the run instead of hanging it.
constexpr double kPatienceSeconds = 60;

// "VmHWM" for the peak, "VmRSS" for now.
double ResidentMegabytes(const std::string& which) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(which + ":")) return std::stod(line.substr(which.size() + 1)) / 1024;
  }
  throw std::runtime_error("/proc/self/status has no " + which);
}

double PeakMegabytes() { return ResidentMegabytes("VmHWM"); }

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double emptyWindowPeak = 0;

// The same window and context as the game asks for, one cleared frame shown, and nothing else.
void EmptyWindow(benchmark::State& state) {
  for (auto _ : state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(SDL_GetError());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    emptyWindowPeak = PeakMegabytes();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  state.counters["peak_MB"] = emptyWindowPeak;
}
BENCHMARK(EmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// A window under a software renderer draws with one sample a pixel, whatever the quality setting, and so does this.
GameOptions OptionsFor(const TempFolder& dataFolder, DisplayMode mode) {
  GameOptions options{.Window = {.Mode = mode, .Samples = 1}};
  options.ContentFolder = PackedContentFolder();
  options.DataFolder = dataFolder.Path();
  return options;
}

// A player who has been through the lessons, and has read the notice that greets a first start. An earlier session
// leaves the save, so a process of its own does: nothing that it loads or caches is found by the start measured here,
// and its memory is not this process's.
void SaveReturningPlayer(const TempFolder& dataFolder) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      const Game game(OptionsFor(dataFolder, DisplayMode::None));
      SaveOfflinePlayer({});
      G::Preferences().SetInt(ImportantNoticeDialog::kNoticeKey, 1);
      G::Preferences().Save();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "The returning player cannot be saved: %s\n", error.what());
      _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("The returning player could not be saved.");
  }
}

// The game's own frame loop, with the drawing timed on its own.
struct Frames {
  FramePacer Pacer;
  Clock::time_point Last = Clock::now();
  double Drawing = 0;

  void Run() {
    const Clock::time_point now = Clock::now();
    G::Engine().Step(std::chrono::duration<float>(now - std::exchange(Last, now)).count());
    const double before = ThreadSeconds();
    G::Engine().Draw();
    Drawing += ThreadSeconds() - before;
    Pacer.Wait();
  }

  void Until(const std::function<bool()>& condition, double seconds, const char* what) {
    const Clock::time_point start = Clock::now();
    while (!condition()) {
      if (SecondsSince(start) > seconds) throw std::runtime_error(std::string("Waited in vain for ") + what);
      Run();
    }
  }
};

bool IsHomePageUp() {
  return G::Scenes().CurrentScene() == SceneName::Main && !G::ScreenTransitionManager().InTransition();
}

void HomePage(benchmark::State& state) {
  const TempFolder dataFolder;
  SaveReturningPlayer(dataFolder);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const double cpuAtStart = ThreadSeconds();
    const Game game(OptionsFor(dataFolder, DisplayMode::Offscreen));
    Frames frames;
    frames.Until(IsHomePageUp, kPatienceSeconds, "the home page");
    const double startCpu = ThreadSeconds() - cpuAtStart;
    const double startDrawing = frames.Drawing;
    state.counters["start_s"] = SecondsSince(start);
    state.counters["start_own_s"] = startCpu - startDrawing;
    state.counters["start_drawing_s"] = startDrawing;
    state.SetIterationTime(startCpu - startDrawing);

    const Clock::time_point idleStart = Clock::now();
    const double cpuAtIdle = ThreadSeconds();
    frames.Drawing = 0;
    frames.Until([&] { return SecondsSince(idleStart) >= kIdleSeconds; }, kIdleSeconds * 2, "the idle time");
    const double idleSeconds = SecondsSince(idleStart);
    state.counters["idle_own_pct"] = 100 * (ThreadSeconds() - cpuAtIdle - frames.Drawing) / idleSeconds;
    state.counters["idle_drawing_pct"] = 100 * frames.Drawing / idleSeconds;
    state.counters["resident_MB"] = ResidentMegabytes("VmRSS");
  }
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["above_empty_window_MB"] = PeakMegabytes() - emptyWindowPeak;
}
BENCHMARK(HomePage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
