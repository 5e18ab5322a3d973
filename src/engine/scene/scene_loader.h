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

  SceneLoader(SceneGraph& graph, TemplateLibrary& templates) : _graph(graph), _templates(templates) {}

  // Supersedes a request that is still waiting. A broken scene is logged, and the current one stays.
  std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

  // Empty before the first scene.
  const std::string& CurrentScene() const { return _current; }

  // The engine calls this before a frame's hooks, so that a new scene is never drawn before it has started.
  void Update();

 private:
  SceneGraph& _graph;
  TemplateLibrary& _templates;
  std::shared_ptr<SceneLoad> _request;
  std::string _current;
};

namespace G {
inline SceneLoader& Scenes() { return Installed<SceneLoader>::Get(); }
}  // namespace G

}  // namespace velmor
