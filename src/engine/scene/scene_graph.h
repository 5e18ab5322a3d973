// Owns every node and runs the components' hooks. Its roots are those of the current scene and the few that are kept
// across scenes. The engine calls the phases below once a frame, in the order in which they are declared.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/service.h"
#include "core/tasks/task_scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/node.h"

namespace velmor {

class SceneGraph {
 public:
  // The instance of each `ComponentSingleton` that was ever asked for.
  std::map<std::type_index, Ref<Component>> Singletons;

  explicit SceneGraph(TaskScheduler& tasks) : _tasks(tasks) {}
  SceneGraph(const SceneGraph&) = delete;
  SceneGraph& operator=(const SceneGraph&) = delete;
  ~SceneGraph() { Clear(); }

  // A range of `Node&`, oldest first.
  auto Roots() const {
    return _roots | std::views::transform([](const std::unique_ptr<Node>& root) -> Node& { return *root; });
  }

  // The first active node of that name anywhere. In a path, the later names are direct children.
  Node* Find(std::string_view path) const;
  Node* FindFirst(const std::function<bool(Node&)>& test, Inactive inactive = Inactive::Skip) const;

  void RunFixedStep();
  void RunFrame();
  void RunAfterFrame();
  void FreeDestroyed();

  // Each destroys its nodes at once, so neither may be called from a hook or a task. The first spares the roots that
  // are kept across scenes, and `next`.
  void ClearScene(const Node* next = nullptr);
  void Clear();

 private:
  friend Component;
  friend Node;

  void RunStarts();
  void Free(Node& node);
  void Free(Component& component);

  TaskScheduler& _tasks;
  std::vector<std::unique_ptr<Node>> _roots;
  std::vector<Ref<Node>> _destroyedNodes;
  std::vector<Ref<Component>> _removedComponents;
  HookList _starts{Component::kStart, &Component::OnStart};
  HookList _fixedSteps{Component::kFixedStep, &Component::OnFixedStep};
  HookList _frames{Component::kFrame, &Component::OnFrame};
  HookList _afterFrames{Component::kAfterFrame, &Component::OnAfterFrame};
  int _lastInstanceId = 0;
};

namespace G {
inline velmor::SceneGraph& SceneGraph() { return Installed<velmor::SceneGraph>::Get(); }
}  // namespace G

}  // namespace velmor
