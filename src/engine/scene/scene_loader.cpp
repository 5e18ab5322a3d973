/*
 * Holds at most one waiting request and, on Update, builds the new scene inactive beside the old
 * one before clearing the old and activating the new.
 */
#include "engine/scene/scene_loader.h"

#include <malloc.h>

#include "core/guard.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates/template_library.h"

namespace velmor {
namespace {

// The heap keeps what is freed for the next allocation, and what a whole scene has freed would stay resident.
void GiveFreeMemoryBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(std::string name) {
  if (_request) _request->Status = SceneLoad::State::Superseded;
  return _request = std::make_shared<SceneLoad>(std::move(name));
}

void SceneLoader::Update() {
  // Taken out first, so that a request made by a hook during the change waits for the next Update.
  const auto request = std::exchange(_request, nullptr);
  if (!request) return;

  Node* scene = nullptr;
  // When leaving scene 3, the new one is built as number 4; if that fails, the number goes back to
  // 3.
  const int left = _sceneNumber++;
  RunGuarded("Loading a scene", [&] { scene = &_templates.InstantiateInactive("Scenes/" + request->Name); });
  request->Status = scene ? SceneLoad::State::Loaded : SceneLoad::State::Failed;
  if (!scene) {
    _sceneNumber = left;
    return;
  }

  _graph.ClearScene(scene);
  if (std::exchange(_isUnloadAsked, false)) {
    RunGuarded("Unloading assets", [&] { UnloadingAssets(left); });
    _templates.Forget(left);
    GiveFreeMemoryBack();
  }
  // Set before activation, so the new scene's first hooks already see its name.
  _current = request->Name;
  scene->SetActive(true);
  RunGuarded("Announcing a scene", [&] { SceneLoaded(request->Name); });
}

}  // namespace velmor
