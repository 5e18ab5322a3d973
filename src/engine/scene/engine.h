// The engine as one object: it owns the window, the clocks, the scene graph and every service, keeps them installed
// behind their `G` accessors, and runs the frame. The same game runs in a window, offscreen, or with no drawing at all
// on whatever clock the caller of `Step` keeps.
#pragma once

#include <filesystem>
#include <memory>

#include "core/events/signal.h"
#include "core/service.h"
#include "core/tasks/task_host.h"
#include "engine/scene/asset_source.h"
#include "engine/system/window.h"

namespace velmor {

struct EngineOptions {
  WindowOptions Window;
  // Where the preferences are kept. Empty keeps them in memory.
  std::filesystem::path DataFolder;
};

class Engine {
 public:
  // Raised at the start of a frame. `Quit` comes once, when the window is closed or `Quit` was called.
  Signal<WindowNotice> Noticed;

  // Throws when a window or a picture is asked for and there is no display or no OpenGL ES 3.
  Engine(AssetSource& assets, const EngineOptions& options);
  ~Engine();

  // Steps on the wall clock, at the target frame rate, until the game quits.
  void Run();

  // One frame that lasts `seconds`: input, fixed steps, UI events, frame hooks, tasks, tweens, clips, after-frame
  // hooks, destruction and, in a window, drawing. Offscreen, only `Draw` and `SavePng` draw.
  void Step(float seconds);
  void Draw();
  void SavePng(const std::filesystem::path& file);

  // Ends `Run` after the next frame.
  void Quit();
  bool HasQuit() const { return _hasQuit; }

  // Destroys every node and stops every task. The owner of services that components use calls this before they go.
  void Shutdown();

  // At the next change of scene, once the old scene is gone, everything that was read for it and that nothing holds is
  // let go of: its templates, its clips, and whatever the caches above the engine give back (`SceneLoader`).
  void UnloadUnusedAssets();

  // Zero or less means 60.
  void SetTargetFrameRate(int framesPerSecond);

  Window& GetWindow();
  // For a `TaskHost` that belongs to no component.
  TaskScheduler& Tasks();

 private:
  struct Systems;

  void DeliverNotices();
  void RunFixedSteps();

  Installed<Engine> _installed{*this};
  std::unique_ptr<Systems> _systems;
  bool _hasQuit = false;
};

namespace G {
inline velmor::Engine& Engine() { return Installed<velmor::Engine>::Get(); }
// Hosts the work that must outlive whichever screen started it, such as a request or the saving of a deck.
inline TaskHost& AppTasks() { return Installed<TaskHost>::Get(); }
}  // namespace G

}  // namespace velmor
