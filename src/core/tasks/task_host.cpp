#include "core/tasks/task_host.h"

#include <stdexcept>
#include <utility>

namespace velmor {

void TaskHost::StopAll() {
  for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

void TaskHost::Launch(const std::shared_ptr<detail::TaskState>& task) {
  if (task->Status() == TaskStatus::Running) throw std::logic_error("The task has already been started.");
  if (task->IsOver()) return;

  // Ended tasks are dropped only when the list would otherwise grow, which keeps starting cheap.
  if (_tasks.size() == _tasks.capacity()) std::erase_if(_tasks, [](const auto& entry) { return !entry->_frame; });

  task->_scheduler = &*_scheduler;
  task->_host = this;
  task->_status = TaskStatus::Running;
  _tasks.push_back(task);
  _scheduler->_tasks.push_back(task);
  task->Resume();
}

}  // namespace velmor
