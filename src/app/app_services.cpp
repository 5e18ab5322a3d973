/*
 * Connects the application layer to the engine while AppServices is being constructed. It creates
 * the node that carries ApplicationComponent, then subscribes to room-join events and to loaded
 * scenes. After that, control returns here only through those two callbacks: one starts a login
 * task, the other may add the Fps template.
 */
#include "app/app_services.h"

#include "app/application_component.h"
#include "app/developer/fps.h"
#include "app/developer/log_viewer.h"
#include "app/login/game_service_move.h"
#include "core/events/event_system.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "net/config/build_setting.h"
#include "net/room/room_events.h"
#include "resources/settings/application_config.h"
#include "resources/settings/localization_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

void JoinRoom(const JoinRoomInOtherGameServiceEvent& event) {
  const PcJoinRoomInOtherGameService& room = event.Message;
  G::AppTasks().Start(
      LoginTaskProcessor::ProcessJoinRoomInOtherGameService(room.ServiceId, room.RoomToken, room.IsDevUser));
}

void AddFps(const std::string& scene) {
  if (scene == SceneName::Login || BuildSetting::IsPublicTarget() || BuildSetting::IsQaTarget()) return;
  G::Templates().Instantiate("Templates/Fps");
}

}  // namespace

void RegisterAppComponents(ComponentRegistry& registry) { registry.Add<SceneObject, Localization, Fps, LogViewer>(); }

// Members are built in the order the header declares them, so _errors exists before _dynData and
// before this body runs.
AppServices::AppServices() : _dynData(CommonConst::UserDataBasePath()) {
  Node::Create("_App").AddComponent<ApplicationComponent>();
  G::EventSystem().RegisterListener<JoinRoomInOtherGameServiceEvent>(this, JoinRoom);
  G::Scenes().SceneLoaded.Add(this, AddFps);
  // The configuration only decides whether the viewer starts active; its node is created either
  // way.
  if (LogViewer::IsInBuild()) G::Templates().Instantiate("Templates/LogViewer").SetActive(G::Config().LogViewer);
}

}  // namespace velmor
