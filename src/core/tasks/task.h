#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/ref.h"
#include "core/tasks/task_state.h"
#include "core/tasks/waits.h"

namespace velmor {

// Work that takes several frames, written top to bottom as a coroutine. Calling the function only creates the task;
// `TaskHost::Start` or a `co_await` runs it. The handle can be copied and kept, and an empty one counts as stopped.
// docs/tasks.md has the rules on when a task ends.
class [[nodiscard("a task does nothing until it is started or awaited")]] Task {
 public:
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

  TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Stopped; }
  bool IsRunning() const { return Status() == TaskStatus::Running; }
  bool IsOver() const { return Status() > TaskStatus::Running; }

  // Safe at any time. A task that stops itself goes on until its next wait.
  void Stop() const {
    if (_state) _state->Stop();
  }

  const std::shared_ptr<detail::TaskState>& State() const { return _state; }

 private:
  std::shared_ptr<detail::TaskState> _state;
};

// A task that ends with `co_return value`. Awaiting it gives the value, or nothing when it failed or was stopped.
template <class T>
class [[nodiscard("a task does nothing until it is started or awaited")]] ValueTask : public Task {
 public:
  ValueTask() = default;
  ValueTask(std::shared_ptr<detail::TaskState> state, std::shared_ptr<std::optional<T>> result)
      : Task(std::move(state)), _result(std::move(result)) {}

  // Hands the value over; a second call gives nothing.
  std::optional<T> TakeResult() const { return _result ? std::exchange(*_result, std::nullopt) : std::nullopt; }

 private:
  std::shared_ptr<std::optional<T>> _result;
};

// Thrown by `Passed` in the task that awaited one which failed or was stopped, so that it fails in turn.
struct AwaitedTaskFailed : std::runtime_error {
  AwaitedTaskFailed() : std::runtime_error("an awaited task ended without its value") {}
};

// The value of an awaited task, as in `Passed(co_await ProcessLogin())`, for a task that cannot go on without it.
template <class T>
T Passed(std::optional<T> result) {
  if (!result) throw AwaitedTaskFailed();
  return *std::move(result);
}

namespace detail {

struct WaitAwaiter {
  bool IsReady = false;
  bool await_ready() const { return IsReady; }
  void await_suspend(std::coroutine_handle<>) const {}
  void await_resume() const {}
};

struct TaskAwaiter : WaitAwaiter {
  Task Awaited;
  TaskStatus await_resume() const { return Awaited.Status(); }
};

template <class T>
struct ValueAwaiter : WaitAwaiter {
  ValueTask<T> Awaited;
  std::optional<T> await_resume() const { return Awaited.TakeResult(); }
};

class PromiseBase {
 public:
  PromiseBase() = default;
  // For a member function the first argument is `*this`.
  template <class First, class... Rest>
  explicit PromiseBase(const First& first, const Rest&...) {
    if constexpr (std::is_base_of_v<Referable, First>) _owner = &first;
  }

  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void unhandled_exception() const;

  WaitAwaiter await_transform(NextFrame) const;
  WaitAwaiter await_transform(WaitForEndOfFrame) const;
  WaitAwaiter await_transform(WaitForFixedStep) const;
  WaitAwaiter await_transform(WaitForSeconds wait) const;
  WaitAwaiter await_transform(WaitForRealSeconds wait) const;
  WaitAwaiter await_transform(WaitUntil wait) const;
  WaitAwaiter await_transform(WaitWhile wait) const;
  TaskAwaiter await_transform(Task task) const;

  template <class T>
  ValueAwaiter<T> await_transform(ValueTask<T> task) const {
    return {Join(task), std::move(task)};
  }
  template <Pollable T>
  WaitAwaiter await_transform(T handle) const {
    return await_transform(WaitUntil{[handle = std::move(handle)] { return handle.IsDone(); }});
  }
  template <PollablePointer T>
  WaitAwaiter await_transform(T handle) const {
    return await_transform(WaitUntil{[handle = std::move(handle)] { return !handle || handle->IsDone(); }});
  }

 protected:
  std::shared_ptr<TaskState> CreateState(std::coroutine_handle<> frame);

 private:
  WaitAwaiter Suspend(WaitKind kind, float seconds = 0) const;
  WaitAwaiter Join(const Task& task) const;

  Lifetime _owner;
  TaskState* _state = nullptr;
};

struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  Task get_return_object() { return Task(CreateState(std::coroutine_handle<Promise>::from_promise(*this))); }
  void return_void() const {}
};

template <class T>
struct ValuePromise : PromiseBase {
  using PromiseBase::PromiseBase;
  ValueTask<T> get_return_object() {
    return {CreateState(std::coroutine_handle<ValuePromise>::from_promise(*this)), Result};
  }
  void return_value(T value) const { *Result = std::move(value); }

  std::shared_ptr<std::optional<T>> Result = std::make_shared<std::optional<T>>();
};

template <class T>
constexpr bool kOwnsItsValue = !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::ranges::enable_view<T> &&
                               std::is_same_v<std::unwrap_reference_t<T>, T>;

// The object of a member function: watched when it is `Referable`, harmless when it is a lambda without captures.
template <class T>
constexpr bool kIsSafeObject = std::is_lvalue_reference_v<T> && (std::is_base_of_v<Referable, std::remove_cvref_t<T>> ||
                                                                 std::is_empty_v<std::remove_cvref_t<T>>);

template <class... Parameters>
constexpr bool kOutlivesItsCaller = true;
template <class First, class... Rest>
constexpr bool kOutlivesItsCaller<First, Rest...> =
    (kIsSafeObject<First> || kOwnsItsValue<First>) && (kOwnsItsValue<Rest> && ...);

template <class PromiseType, class... Parameters>
struct TaskTraits {
  static_assert(kOutlivesItsCaller<Parameters...>,
                "A task outlives its caller: take values, Ref or shared_ptr instead of references, pointers and views. "
                "Its object must be Referable, and a lambda must not capture.");
  using promise_type = PromiseType;
};

}  // namespace detail
}  // namespace velmor

template <class... Parameters>
struct std::coroutine_traits<velmor::Task, Parameters...>
    : velmor::detail::TaskTraits<velmor::detail::Promise, Parameters...> {};

template <class T, class... Parameters>
struct std::coroutine_traits<velmor::ValueTask<T>, Parameters...>
    : velmor::detail::TaskTraits<velmor::detail::ValuePromise<T>, Parameters...> {};
