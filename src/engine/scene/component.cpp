/*
 * Drives a component through its life. Synchronise compares the node's state and the component's
 * own switch with the flags kept here and runs the hooks that follow; Finish ends it for good.
 * Each flag changes before its hook runs, so a hook that leads back into Synchronise is not run
 * twice for the same change.
 */
#include "engine/scene/component.h"

#include "core/guard.h"
#include "core/log.h"
#include "core/tasks/task_host.h"
#include "engine/scene/connection.h"
#include "engine/scene/scene_graph.h"

namespace velmor {

Component::Component() = default;

// Defined here because the header only declares TaskHost and Connection, whose full types the
// destructor needs.
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled && _node) Synchronise();
}

// Only queued, so a component can remove itself from inside one of its own hooks.
void Component::Remove() { _node->_graph._removedComponents.push_back(this); }

std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

void Component::StopAllTasks() {
  if (_tasks) _tasks->StopAll();
}

void Component::Launch(const Task& task) {
  if (_isFinished || !_node->ActiveInHierarchy()) {
    Logger("Scene").Warn("{} on {} is inactive and cannot start a task", TypeName(), _node->Path());
    return task.Stop();
  }
  if (!_tasks) _tasks = std::make_unique<TaskHost>(_node->_graph._tasks);
  _tasks->Start(task);
}

// An exception ends only this hook; it is logged, and the caller carries on.
void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogException(TypeName() + " on " + _node->Path(), std::current_exception());
  }
}

// Runs whichever hooks are owed. Each may switch the node again, so the state is read afresh after every one.
void Component::Synchronise() {
  if (_isFinished) return;
  // The flag is set only once the node is active, as the test before it stops the exchange from
  // running.
  if (_node->ActiveInHierarchy() && !std::exchange(_isCreated, true)) RunHook(&Component::OnCreate);

  const bool shouldRun = IsActiveAndEnabled();
  if (std::exchange(_isRunning, shouldRun) != shouldRun) {
    SceneGraph& graph = _node->_graph;
    for (HookList* list : {&graph._starts, &graph._fixedSteps, &graph._frames, &graph._afterFrames}) list->Add(*this);
    RunHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
  }
  if (!_node->ActiveInHierarchy()) StopAllTasks();
}

void Component::Finish() {
  // With this set first, tasks that the last hooks try to start are refused by Launch.
  if (std::exchange(_isFinished, true)) return;
  if (std::exchange(_isRunning, false)) RunHook(&Component::OnDisable);
  if (_isCreated) RunHook(&Component::OnDestroy);
  StopAllTasks();
}

}  // namespace velmor
