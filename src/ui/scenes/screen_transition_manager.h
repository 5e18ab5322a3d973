// Every change of scene goes through here, one at a time: a request made while another runs is dropped, which is what
// makes a double click harmless. A scene that cannot be loaded ends its transition and leaves the old one on show.
#pragma once

#include <memory>
#include <string>

#include "core/service.h"
#include "core/tasks/task_host.h"

namespace velmor {

class Image;
struct SceneLoad;

namespace SceneName {
inline constexpr char Login[] = "LoginScene";
inline constexpr char Main[] = "MainScene";
}  // namespace SceneName

class ScreenTransitionManager : public Referable {
 public:
  ScreenTransitionManager();

  // Fades the music and not the screen, for when a loading dialog covers the change.
  void LoadScene(std::string scene);
  // Through black. Nothing can be touched meanwhile.
  void LoadSceneWithFading(std::string scene);
  // The same, but it waits for a running transition instead of being dropped.
  void ReturnToLoginScene();

  bool InTransition() const;

 private:
  Task ProcessLoadSceneWithFading(std::string scene);
  Task ProcessReturnToLoginScene();

  std::shared_ptr<const SceneLoad> _plainLoad;
  Task _fadedLoad;
  Task _return;
  TaskHost _tasks;
};

namespace G {
inline velmor::ScreenTransitionManager& ScreenTransitionManager() {
  return Installed<velmor::ScreenTransitionManager>::Get();
}
}  // namespace G

// Leaves the session, if there is one, and starts again at the login scene.
void LogOutAndRestart();

}  // namespace velmor
