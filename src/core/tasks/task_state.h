#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/ref.h"

namespace velmor {

class TaskHost;
class TaskScheduler;

enum class TaskStatus : uint8_t { Created, Running, Completed, Stopped, Failed };

namespace detail {

enum class WaitKind : uint8_t { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition, Task };

// The bookkeeping of one coroutine, shared by its handles, its host and the scheduler. It outlives the coroutine's
// frame, so that a handle can still tell how the task ended. Only the task machinery uses it.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState(std::coroutine_handle<> frame, Lifetime owner) : _frame(frame), _owner(owner) {}
  ~TaskState();

  // A task whose owner is gone counts as stopped even before the scheduler has noticed.
  TaskStatus Status() const;
  bool IsOver() const { return Status() > TaskStatus::Running; }

  void Stop();
  void Fail(std::exception_ptr error);

  // Called from the coroutine as it reaches a wait.
  void Wait(WaitKind kind, float seconds = 0, std::function<bool()> condition = {});
  void Adopt(const std::shared_ptr<TaskState>& child);
  void WaitFor(const std::shared_ptr<TaskState>& other);

 private:
  friend TaskHost;
  friend TaskScheduler;

  // Runs one step, and then every waiter that the task's end releases.
  void Resume();
  void Step();
  void ReleaseFrame();

  std::coroutine_handle<> _frame;
  Lifetime _owner;
  TaskHost* _host = nullptr;
  const TaskScheduler* _scheduler = nullptr;
  TaskStatus _status = TaskStatus::Created;
  bool _isOnStack = false;

  WaitKind _wait = WaitKind::Frame;
  uint64_t _waitFrame = 0;
  uint64_t _waitPass = 0;
  double _deadline = 0;
  std::function<bool()> _condition;
  std::weak_ptr<TaskState> _awaited;
  std::weak_ptr<TaskState> _child;
  std::vector<std::weak_ptr<TaskState>> _waiters;
};

}  // namespace detail
}  // namespace velmor
