// The base of everything that sits on a node and does something. A subclass overrides the hooks it needs and lists
// what templates may set, bind or call in one `VELMOR_COMPONENT` line. Its constructor runs before it has a node, so
// set-up belongs in `OnCreate`. docs/engine.md says when each hook runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ref.h"
#include "core/tasks/task.h"
#include "engine/scene/members.h"
#include "engine/scene/node.h"

namespace velmor {

class TaskHost;
struct Connection;

class Component : public Referable {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Node& GetNode() const { return *_node; }
  template <class T>
  T* GetComponent() const {
    return _node->GetComponent<T>();
  }
  // Shows or hides the whole node.
  void SetActive(bool active) { _node->SetActive(active); }

  // A component that is not enabled gets no hooks but `OnCreate` and `OnDestroy`; its tasks go on.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _enabled && _node->ActiveInHierarchy(); }

  // Takes this component off its node at the end of the frame.
  void Remove();

  // The class's name without namespaces.
  std::string TypeName() const;

  // The task ends for good when the node is deactivated or the component destroyed. On an inactive node it never runs.
  template <std::derived_from<Task> T>
  const T& StartTask(const T& task [[clang::lifetimebound]]) {  // NOLINT(bugprone-return-const-ref-from-parameter)
    Launch(task);
    return task;  // NOLINT(bugprone-return-const-ref-from-parameter)
  }
  void StopAllTasks();

  template <class Table>
  static void Describe(Table& table) {
    table.Property("Enabled", &Component::Enabled, &Component::SetEnabled);
  }

 private:
  friend Node;
  friend SceneGraph;
  friend Transform;
  friend Connection;
  friend class HookList;
  friend class TreeBuilder;

  // When a template has made its whole tree, active or not. Throwing here fails the load.
  virtual void OnBuilt() {}
  // Once, when the node is first active. A template's fields and references are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first of the three hooks below, and after whoever made the component has set it up.
  virtual void OnStart() {}
  virtual void OnFixedStep() { _hooks &= ~kFixedStep; }
  virtual void OnFrame() { _hooks &= ~kFrame; }
  // After the frame's tasks, tweens and clips.
  virtual void OnAfterFrame() { _hooks &= ~kAfterFrame; }
  virtual void OnDisable() {}
  // Only when `OnCreate` has run.
  virtual void OnDestroy() {}

  // These two also reach components that are not enabled or not yet created. They must not change the tree.
  // The node's size or pivot changed.
  virtual void OnRectChanged() {}
  // A direct child came, went, changed places, was resized, or was switched on or off.
  virtual void OnChildrenChanged() {}

  // A hook that is not overridden takes its component off that hook's list the first time it is called.
  static constexpr uint8_t kStart = 1, kFixedStep = 2, kFrame = 4, kAfterFrame = 8;

  void Launch(const Task& task);
  void RunHook(void (Component::*hook)());
  void Synchronise();
  void Finish();

  Node* _node = nullptr;
  std::unique_ptr<TaskHost> _tasks;
  std::vector<Connection> _connections;
  uint8_t _hooks = kStart | kFixedStep | kFrame | kAfterFrame;
  uint8_t _listed = 0;
  // The lists hold references, which a pool may expire.
  Lifetime _listedAs;
  bool _enabled = true;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _isFinished = false;
};

}  // namespace velmor
