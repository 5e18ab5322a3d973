#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ref.h"
#include "core/tasks/task_state.h"

namespace velmor {

// Resumes waiting tasks, always in the order in which they were started. It has no clock of its own: the engine drives
// one from its frames and every battle drives one from its steps. Destroying it stops whatever still runs.
class TaskScheduler : public Referable {
 public:
  TaskScheduler() = default;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;
  ~TaskScheduler();

  // Call first in every frame. A task that waits for the next frame after this call sleeps until the following one.
  void BeginFrame(float deltaTime, float realDeltaTime);

  // Each of these leaves alone the waits that begin while it runs.
  void ResumeFixedStep() { ResumeDue(kFixedStep); }
  void ResumeFrame() { ResumeDue(kFrame); }
  void ResumeEndOfFrame() { ResumeDue(kEndOfFrame); }
  // All three in a single pass, for a caller whose frame is its fixed step.
  void ResumeAll() { ResumeDue(kFixedStep | kFrame | kEndOfFrame); }

  void StopAll();
  int RunningCount() const;

 private:
  friend detail::TaskState;
  friend class TaskHost;

  static constexpr unsigned kFixedStep = 1, kFrame = 2, kEndOfFrame = 4;

  void ResumeDue(unsigned phases);
  bool IsDue(detail::TaskState& task, unsigned phases) const;
  static bool TestCondition(detail::TaskState& task);
  void DropEnded();

  std::vector<std::shared_ptr<detail::TaskState>> _tasks;
  uint64_t _frame = 0;
  uint64_t _pass = 0;
  double _time = 0;
  double _realTime = 0;
};

}  // namespace velmor
