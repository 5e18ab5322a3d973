#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/tasks/task.h"

namespace velmor {

// Lets a task wait for an operation that reports through a callback. `start` is given the callback, which does no harm
// when it runs at once, twice, or after the task has gone.
//
//   const auto loggedIn = co_await AwaitCallback<bool>([&](auto done) { manager.Login({}, done); });
template <class T>
ValueTask<T> AwaitCallback(std::function<void(std::function<void(T)>)> start) {
  const auto answer = std::make_shared<std::optional<T>>();
  start([answer](T value) { *answer = std::move(value); });
  co_await WaitUntil{[&] { return answer->has_value(); }};
  co_return std::move(**answer);  // NOLINT(bugprone-unchecked-optional-access): the wait ends once it is set
}

}  // namespace velmor
