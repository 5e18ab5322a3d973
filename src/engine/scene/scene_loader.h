// Replaces the current scene with another. A scene is the template "Scenes/<name>"; loading one destroys every root
// that is not kept across scenes. The change happens between two frames, so whoever asks for it finishes its own.
#pragma once

#include <memory>
#include <string>

#include "core/events/signal.h"
#include "core/service.h"

namespace velmor {

class SceneGraph;
class TemplateLibrary;

// One request for a scene. It can be awaited.
struct SceneLoad {
  enum class State { Waiting, Loaded, Failed, Superseded };

  std::string Name;
  State Status = State::Waiting;

  bool IsDone() const { return Status != State::Waiting; }
};

class SceneLoader {
 public:
  // After the new scene's `OnCreate` and `OnEnable` hooks and before any `OnStart`.
  Signal<const std::string&> SceneLoaded;
  // At a change of scene asked for by `UnloadUnusedAssets`, once the old scene is gone and before the new one starts,
  // with the number of the scene that was left. Each cache drops what it read for that scene: no node of it is left
  // to hold anything, and what the next scene needs was read for an earlier one or is read again.
  Signal<int> UnloadingAssets;

  SceneLoader(SceneGraph& graph, TemplateLibrary& templates) : _graph(graph), _templates(templates) {}

  // Supersedes a request that is still waiting. A broken scene is logged, and the current one stays.
  std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

  // Empty before the first scene.
  const std::string& CurrentScene() const { return _current; }
  // Counts the scenes from 1, the one being built included: what is read meanwhile is read for it.
  int SceneNumber() const { return _sceneNumber; }

  // At the next change of scene.
  void UnloadUnusedAssets() { _isUnloadAsked = true; }

  // The engine calls this before a frame's hooks, so that a new scene is never drawn before it has started.
  void Update();

 private:
  SceneGraph& _graph;
  TemplateLibrary& _templates;
  std::shared_ptr<SceneLoad> _request;
  std::string _current;
  int _sceneNumber = 0;
  bool _isUnloadAsked = false;
};

namespace G {
inline SceneLoader& Scenes() { return Installed<SceneLoader>::Get(); }
}  // namespace G

// The scene for which an asset is read now, or 0 where no scenes are loaded.
inline int SceneNumberNow() {
  const SceneLoader* scenes = Installed<SceneLoader>::Find();
  return scenes ? scenes->SceneNumber() : 0;
}

}  // namespace velmor
