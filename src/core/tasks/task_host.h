#pragma once

#include <memory>
#include <vector>

#include "core/ref.h"
#include "core/tasks/task.h"
#include "core/tasks/task_scheduler.h"

namespace velmor {

// Runs tasks on behalf of one object and ends them when it goes. Whatever starts tasks has one as a member; declare it
// last, so that the tasks' locals are destroyed while the other members still exist.
class TaskHost {
 public:
  explicit TaskHost(TaskScheduler& scheduler) : _scheduler(&scheduler) {}
  TaskHost(const TaskHost&) = delete;
  TaskHost& operator=(const TaskHost&) = delete;
  ~TaskHost() { StopAll(); }

  // Runs the task's first step now. The result is the same handle, to keep or to await; it may be ignored.
  template <std::derived_from<Task> T>
  // lifetimebound lets the compiler catch a result kept past a temporary task.
  const T& Start(const T& task [[clang::lifetimebound]]) {  // NOLINT(bugprone-return-const-ref-from-parameter)
    if (task.State()) Launch(task.State());
    return task;  // NOLINT(bugprone-return-const-ref-from-parameter)
  }

  // Safe from inside the tasks themselves.
  void StopAll();

 private:
  friend detail::TaskState;

  void Launch(const std::shared_ptr<detail::TaskState>& task);

  Ref<TaskScheduler> _scheduler;
  std::vector<std::shared_ptr<detail::TaskState>> _tasks;
};

}  // namespace velmor
