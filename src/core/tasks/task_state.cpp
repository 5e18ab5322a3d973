/*
 * Moves one coroutine from its launch to its end. The running coroutine records what it sleeps on
 * through Wait, Adopt or WaitFor, and Resume later runs it on and wakes the tasks that waited for
 * its end. Step and Stop free an ended task's frame, but not while a step executes in it.
 */
#include "core/tasks/task_state.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/guard.h"
#include "core/tasks/task_host.h"
#include "core/tasks/task_scheduler.h"

namespace velmor::detail {

TaskState::~TaskState() { ReleaseFrame(); }

TaskStatus TaskState::Status() const {
  return _status <= TaskStatus::Running && _owner.IsExpired() ? TaskStatus::Stopped : _status;
}

void TaskState::Stop() {
  std::vector<std::shared_ptr<TaskState>> chain;
  for (auto task = shared_from_this(); task && task->_status <= TaskStatus::Running; task = task->_child.lock()) {
    task->_status = TaskStatus::Stopped;
    chain.push_back(task);
  }
  // A step that is executing may use the locals of the tasks around it; the scheduler frees those later.
  if (std::ranges::any_of(chain, &TaskState::_isOnStack)) return;
  // Innermost first, since a child may still refer to locals of the tasks around it.
  for (const auto& task : chain | std::views::reverse) task->ReleaseFrame();
}

void TaskState::Fail(std::exception_ptr error) {
  // A task that was stopped during its step stays Stopped, yet its error is still logged.
  if (_status == TaskStatus::Running) _status = TaskStatus::Failed;
  LogException("A task", std::move(error));
}

void TaskState::Wait(WaitKind kind, float seconds, std::function<bool()> condition) {
  if (IsOver()) return;
  _wait = kind;
  _waitFrame = _scheduler->_frame;
  _waitPass = _scheduler->_pass;
  _deadline = (kind == WaitKind::RealSeconds ? _scheduler->_realTime : _scheduler->_time) + seconds;
  _condition = std::move(condition);
}

void TaskState::Adopt(const std::shared_ptr<TaskState>& child) {
  if (IsOver() || child->Status() != TaskStatus::Created) return;
  _child = child;
  _host->Launch(child);
}

void TaskState::WaitFor(const std::shared_ptr<TaskState>& other) {
  if (IsOver()) return;
  Wait(WaitKind::Task);
  _awaited = other;
  other->_waiters.push_back(weak_from_this());
}

void TaskState::Resume() {
  Step();
  if (!IsOver() || _waiters.empty()) return;

  // A list instead of recursion: a long chain of tasks waiting on each other unwinds in constant stack.
  std::vector<std::shared_ptr<TaskState>> ended{shared_from_this()};
  for (size_t i = 0; i < ended.size(); ++i) {
    for (const auto& entry : std::exchange(ended[i]->_waiters, {})) {
      const auto waiter = entry.lock();
      // The entry is stale if the waiter has since moved on to another wait, and waking it would
      // cut that wait short.
      if (!waiter || waiter->IsOver() || waiter->_awaited.lock() != ended[i]) continue;
      waiter->Step();
      if (waiter->IsOver()) ended.push_back(waiter);
    }
  }
}

void TaskState::Step() {
  _condition = nullptr;
  _awaited.reset();
  _isOnStack = true;
  _frame.resume();
  _isOnStack = false;
  if (_status == TaskStatus::Running && _frame.done()) _status = TaskStatus::Completed;
  // Also frees a task that was stopped during its own step, when Stop had to leave the frame
  // alone.
  if (_status != TaskStatus::Running) ReleaseFrame();
}

void TaskState::ReleaseFrame() {
  _condition = nullptr;
  // The handle is emptied first, so a destructor that leads back here cannot destroy the frame
  // twice.
  if (const auto frame = std::exchange(_frame, {})) frame.destroy();
}

}  // namespace velmor::detail
