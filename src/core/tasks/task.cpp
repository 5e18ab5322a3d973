/*
 * Connects a coroutine to its `TaskState`. Each `co_await` first passes through an
 * `await_transform`, which records the wait in the state; the awaiter then merely suspends, and
 * the frame is resumed from outside when the wait is due.
 */
#include "core/tasks/task.h"

namespace velmor::detail {

std::shared_ptr<TaskState> PromiseBase::CreateState(std::coroutine_handle<> frame) {
  auto state = std::make_shared<TaskState>(frame, _owner);
  _state = state.get();
  return state;
}

void PromiseBase::unhandled_exception() const { _state->Fail(std::current_exception()); }

WaitAwaiter PromiseBase::await_transform(NextFrame) const { return Suspend(WaitKind::Frame); }
WaitAwaiter PromiseBase::await_transform(WaitForEndOfFrame) const { return Suspend(WaitKind::EndOfFrame); }
WaitAwaiter PromiseBase::await_transform(WaitForFixedStep) const { return Suspend(WaitKind::FixedStep); }
WaitAwaiter PromiseBase::await_transform(WaitForSeconds wait) const { return Suspend(WaitKind::Seconds, wait.Seconds); }

WaitAwaiter PromiseBase::await_transform(WaitForRealSeconds wait) const {
  return Suspend(WaitKind::RealSeconds, wait.Seconds);
}

WaitAwaiter PromiseBase::await_transform(WaitUntil wait) const {
  // A task that was stopped during this step must not get past a wait, however short.
  if (_state->IsOver()) return {};
  // A condition that already holds costs no suspension. It may itself stop the task, hence the
  // second look at the state.
  if (wait.Condition()) return {.IsReady = !_state->IsOver()};
  _state->Wait(WaitKind::Condition, 0, std::move(wait.Condition));
  return {};
}

WaitAwaiter PromiseBase::await_transform(WaitWhile wait) const {
  return await_transform(WaitUntil{std::not_fn(std::move(wait.Condition))});
}

// Braces evaluate left to right, so `Join` reads the handle before it is moved.
TaskAwaiter PromiseBase::await_transform(Task task) const { return {Join(task), std::move(task)}; }

WaitAwaiter PromiseBase::Suspend(WaitKind kind, float seconds) const {
  _state->Wait(kind, seconds);
  return {};
}

WaitAwaiter PromiseBase::Join(const Task& task) const {
  if (!task.IsOver()) _state->Adopt(task.State());
  // Asked again because adopting the task may already have brought it to its end.
  if (task.IsOver()) return {.IsReady = !_state->IsOver()};
  _state->WaitFor(task.State());
  return {};
}

}  // namespace velmor::detail
