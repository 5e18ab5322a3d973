#include "engine/scene/engine.h"

#include <malloc.h>

#include <chrono>

#include "core/guard.h"
#include "core/tasks/task_scheduler.h"
#include "core/time/frame_time.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_controller.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas_components.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "engine/scene/templates/theme.h"
#include "engine/system/device.h"
#include "engine/system/frame_pacer.h"
#include "engine/system/http.h"
#include "engine/system/preferences.h"

namespace velmor {
namespace {

// From this size up, a block of memory is mapped on its own and given back the moment it is freed.
constexpr int kOwnMappingBytes = 1 << 20;

// Pictures and their textures come and go in blocks of megabytes. Left to itself the C library raises the size from
// which it maps blocks on their own to that of the largest one freed so far, after which every picture's block stays
// in its heap when freed, and the process holds the pictures of screens gone by. A fixed size keeps that from
// happening.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

std::filesystem::path PreferencesFile(const EngineOptions& options) {
  return options.DataFolder.empty() ? "" : options.DataFolder / "preferences.json";
}

}  // namespace

// In the order in which they depend on each other.
struct Engine::Systems {
  Systems(AssetSource& assets, const EngineOptions& options)
      : Assets(assets),
        Display(options.Window),
        Settings(PreferencesFile(options)),
        Animations(assets),
        Styles(assets),
        Templates(assets, *Styles) {}

  Installed<AssetSource> Assets;
  Window Display;
  Service<Preferences> Settings;
  std::unique_ptr<Device> Desktop = MakeDesktopDevice(Display.GraphicsName());
  Installed<Device> InstalledDesktop{*Desktop};
  std::unique_ptr<HttpClient> Web = MakeCurlHttpClient();
  Installed<HttpClient> InstalledWeb{*Web};
  Service<AudioPlayer> Audio{Display.Mode() == DisplayMode::Window};
  FrameRenderer Renderer{Display};
  FramePacer Pacer;
  Service<FrameTime> Time;
  Service<Input> Pointer;
  TaskScheduler Tasks;
  Service<TaskHost> ApplicationTasks{Tasks};
  Service<AnimationSystem> Animations;
  Service<CanvasSystem> Canvases;
  Service<ComponentRegistry> Components;
  Service<Theme> Styles;
  Service<TemplateLibrary> Templates;
  Service<SceneGraph> Graph{Tasks};
  Service<SceneLoader> Scenes{*Graph, *Templates};
};

Engine::Engine(AssetSource& assets, const EngineOptions& options)
    : _systems(std::make_unique<Systems>(assets, options)) {
  GiveLargeBlocksBack();
  RegisterCanvasComponents(*_systems->Components);
  _systems->Components->Add<Animation>();
  RegisterAudioComponents(*_systems->Components);
  RegisterRenderComponents(*_systems->Components);
  _systems->Scenes->UnloadingAssets.Add(&*_systems->Animations, &AnimationSystem::ForgetClips);
}

void Engine::UnloadUnusedAssets() { _systems->Scenes->UnloadUnusedAssets(); }

Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
  _systems->Graph->Clear();
  _systems->Tasks.StopAll();
  _systems->Animations->Clear();
}

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  for (auto last = Clock::now(); !_hasQuit; _systems->Pacer.Wait()) {
    const auto now = Clock::now();
    Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
  }
}

void Engine::Step(float seconds) {
  Systems& systems = *_systems;
  systems.Time->BeginFrame(seconds);
  systems.Tasks.BeginFrame(systems.Time->DeltaTime(), seconds);
  DeliverNotices();
  systems.Pointer->BeginFrame();
  G::Http().Poll();
  systems.Scenes->Update();

  RunFixedSteps();
  systems.Canvases->ProcessInput(*systems.Pointer);
  systems.Graph->RunFrame();
  systems.Tasks.ResumeFrame();
  systems.Animations->Update(systems.Time->DeltaTime());
  systems.Graph->RunAfterFrame();
  systems.Tasks.ResumeEndOfFrame();
  systems.Graph->FreeDestroyed();
  systems.Canvases->Layouts.Settle();
  systems.Audio->Update(seconds);
  systems.Settings->Save();

  if (systems.Display.Mode() == DisplayMode::Window) Draw();
}

void Engine::DeliverNotices() {
  for (const WindowNotice notice : _systems->Display.PumpEvents(*_systems->Pointer)) {
    if (notice == WindowNotice::Quit && std::exchange(_hasQuit, true)) continue;
    if (notice == WindowNotice::Paused) _systems->Audio->SetPaused(true);
    if (notice == WindowNotice::Resumed) _systems->Audio->SetPaused(false);
    RunGuarded("A window notice", [&] { Noticed(notice); });
  }
}

void Engine::RunFixedSteps() {
  while (_systems->Time->TakeFixedStep()) {
    _systems->Graph->RunFixedStep();
    _systems->Tasks.ResumeFixedStep();
  }
}

void Engine::Draw() { _systems->Renderer.Render(&*_systems->Canvases); }

void Engine::SavePng(const std::filesystem::path& file) {
  Draw();
  _systems->Display.Capture().SavePng(file);
}

void Engine::Quit() { _systems->Display.Post(WindowNotice::Quit); }

void Engine::SetTargetFrameRate(int framesPerSecond) { _systems->Pacer.TargetFrameRate = framesPerSecond; }

Window& Engine::GetWindow() { return _systems->Display; }

TaskScheduler& Engine::Tasks() { return _systems->Tasks; }

}  // namespace velmor
