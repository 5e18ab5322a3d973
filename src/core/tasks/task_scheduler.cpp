#include "core/tasks/task_scheduler.h"

#include <algorithm>
#include <utility>

namespace velmor {

using detail::TaskState;
using detail::WaitKind;

TaskScheduler::~TaskScheduler() {
  StopAll();
  DropEnded();
}

void TaskScheduler::BeginFrame(float deltaTime, float realDeltaTime) {
  ++_frame;
  _time += deltaTime;
  _realTime += realDeltaTime;
}

void TaskScheduler::StopAll() {
  for (const auto& task : std::vector(_tasks)) task->Stop();
}

int TaskScheduler::RunningCount() const {
  return static_cast<int>(std::ranges::count(_tasks, TaskStatus::Running, &TaskState::Status));
}

void TaskScheduler::ResumeDue(unsigned phases) {
  ++_pass;
  const Lifetime self = this;
  for (size_t i = 0; i < _tasks.size(); ++i) {
    // A copy: the step may grow the list, or destroy this scheduler with the battle that owns it.
    const auto task = _tasks[i];
    if (task->IsOver()) {
      task->Stop();
    } else if (IsDue(*task, phases)) {
      task->Resume();
    }
    if (self.IsExpired()) return;
  }
  DropEnded();
}

bool TaskScheduler::IsDue(TaskState& task, unsigned phases) const {
  if (task._isOnStack || task._waitPass == _pass) return false;
  const bool isLaterFrame = (phases & kFrame) && task._waitFrame != _frame;
  switch (task._wait) {
    case WaitKind::Frame:
      return isLaterFrame;
    case WaitKind::EndOfFrame:
      return phases & kEndOfFrame;
    case WaitKind::FixedStep:
      return phases & kFixedStep;
    case WaitKind::Seconds:
      return isLaterFrame && _time >= task._deadline;
    case WaitKind::RealSeconds:
      return isLaterFrame && _realTime >= task._deadline;
    case WaitKind::Condition:
      return (phases & kFrame) && TestCondition(task);
    case WaitKind::Task: {
      // A task that runs to its end resumes its waiters itself; this releases those of a stopped one.
      const auto awaited = task._awaited.lock();
      return (phases & kFrame) && (!awaited || awaited->IsOver());
    }
  }
  return false;
}

bool TaskScheduler::TestCondition(TaskState& task) {
  bool isMet = false;
  task._isOnStack = true;
  try {
    isMet = task._condition();
  } catch (...) {
    task.Fail(std::current_exception());
  }
  task._isOnStack = false;
  return isMet && !task.IsOver();
}

void TaskScheduler::DropEnded() {
  // Innermost first. Destroying a frame runs destructors, which may start further tasks.
  for (size_t i = _tasks.size(); i-- > 0;) {
    TaskState& task = *_tasks[i];
    if (task._status != TaskStatus::Running && !task._isOnStack) task.ReleaseFrame();
  }
  std::erase_if(_tasks, [](const auto& task) { return !task->_frame; });
}

}  // namespace velmor
