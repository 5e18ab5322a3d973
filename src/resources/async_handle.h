// What an asynchronous load gives back at once. A handle carries no result: it completes when the work is over, whether
// that succeeded or not. Screens collect the handles of their pictures in a group and `co_await` it before they show.
#pragma once

#include <memory>
#include <vector>

#include "core/tasks/task.h"

namespace velmor {

// Copies share one state.
class AsyncHandle {
 public:
  // Pending until `Complete` is called.
  AsyncHandle() = default;
  // Completes when the task is over, even when it fails or is stopped, so that nobody waits for ever.
  AsyncHandle(Task task) : _task(std::move(task)) {}

  bool Completed() const { return *_isCompleted || (_task.State() && _task.IsOver()); }
  bool IsDone() const { return Completed(); }

  AsyncHandle Complete() const {
    *_isCompleted = true;
    return *this;
  }

 private:
  std::shared_ptr<bool> _isCompleted = std::make_shared<bool>(false);
  Task _task;
};

// Awaiting a group waits for the handles that it lists at that moment.
class AsyncGroupHandle {
 public:
  std::vector<AsyncHandle> WaitingHandles;

  void Add(AsyncHandle handle) { WaitingHandles.push_back(std::move(handle)); }
  void Add(const AsyncGroupHandle& group) { AddRange(group.WaitingHandles); }
  void AddRange(const std::vector<AsyncHandle>& handles);

  bool Completed() const;
  bool IsDone() const { return Completed(); }
  // From 0 to 1; an empty group is complete.
  float Progress() const;
};

}  // namespace velmor
