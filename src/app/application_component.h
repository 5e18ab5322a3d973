// The part of the client that runs in every scene. Each frame it moves the session on, and when that has stopped it
// takes the player back to the login scene. It also answers the desktop's notices. Work that has to outlive its screen
// is started on `G::AppTasks()`.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "app/clock_skew_watch.h"
#include "app/scenes/scene_object.h"
#include "core/service.h"
#include "engine/system/window.h"

namespace velmor {

class Communicator;

// What the player is told about a session that has stopped. Most reasons need no words, and give none.
std::string MakeCommErrorMessage(const Communicator& comm);
// What the player is told when the game cannot be saved.
std::string MakeSaveFailureMessage(const std::system_error& error);

class ApplicationComponent : public Component {
 public:
  // The controller of the current scene. Empty before the first.
  Ref<SceneObject> ActiveSceneObject;

  // From a finished battle or replay. Every tween stops, and every task of the application and then of the scene, as
  // on the way back to the title; what the battle loaded is unloaded once it has gone. A request that is out is still
  // answered and its changes to the player applied, though nothing waits for it any more.
  void GoToMainSceneFromGameScene();
  void Quit();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void PumpSession();
  void GoToLoginSceneOnCommStop();
  void OnNotice(WindowNotice notice);
  void OnPaused();
  void OnResumed();
  void OnQuit();

  Installed<ApplicationComponent> _installed{*this};
  ClockSkewWatch _clockWatch;
  std::optional<DateTime> _pauseStartTime;
};

namespace G {
inline velmor::ApplicationComponent& ApplicationComponent() { return Installed<velmor::ApplicationComponent>::Get(); }
inline SceneObject* ActiveSceneObject() { return ApplicationComponent().ActiveSceneObject.Get(); }
}  // namespace G

}  // namespace velmor
