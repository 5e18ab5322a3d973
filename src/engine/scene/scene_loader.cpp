#include "engine/scene/scene_loader.h"

#include "core/guard.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates/template_library.h"

namespace velmor {

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(std::string name) {
  if (_request) _request->Status = SceneLoad::State::Superseded;
  return _request = std::make_shared<SceneLoad>(std::move(name));
}

void SceneLoader::Update() {
  const auto request = std::exchange(_request, nullptr);
  if (!request) return;

  Node* scene = nullptr;
  RunGuarded("Loading a scene", [&] { scene = &_templates.InstantiateInactive("Scenes/" + request->Name); });
  request->Status = scene ? SceneLoad::State::Loaded : SceneLoad::State::Failed;
  if (!scene) return;

  _graph.ClearScene(scene);
  _current = request->Name;
  scene->SetActive(true);
  RunGuarded("Announcing a scene", [&] { SceneLoaded(request->Name); });
}

}  // namespace velmor
