#pragma once

#include <concepts>
#include <functional>

// What a task can `co_await` besides another task. A wait for something that is already over costs no frame.
namespace velmor {

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedStep {};

// On the scaled clock. Lasts at least until the next frame.
struct WaitForSeconds {
  float Seconds = 0;
};

// Ignores the time scale. Lasts at least until the next frame.
struct WaitForRealSeconds {
  float Seconds = 0;
};

// Tested at once and then every frame. The condition may capture `this` and the task's locals by reference.
struct WaitUntil {
  std::function<bool()> Condition;
};

struct WaitWhile {
  std::function<bool()> Condition;
};

// Any copyable handle with an `IsDone()`, such as a tween or a download, can be awaited as it is.
template <class T>
concept Pollable = std::copyable<T> && requires(const T& handle) {
  { handle.IsDone() } -> std::convertible_to<bool>;
};

// So can a `shared_ptr` or a `Ref` to something with an `IsDone()`. An empty one counts as done.
template <class T>
concept PollablePointer = std::copyable<T> && !std::is_pointer_v<T> && requires(const T& handle) {
  { handle->IsDone() } -> std::convertible_to<bool>;
  static_cast<bool>(handle);
};

}  // namespace velmor
