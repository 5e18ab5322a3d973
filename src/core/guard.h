#pragma once

#include <exception>
#include <string_view>
#include <utility>

// Misuse and bad data throw. These are the places where that stops: the start of a task, a callback or a packet.
namespace velmor {

// Logs "<what> failed: <the exception's text>" as an error.
void LogException(std::string_view what, std::exception_ptr error);

// Calls `action`; when it throws, logs that and returns false.
template <class Action>
bool RunGuarded(std::string_view what, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    LogException(what, std::current_exception());
    return false;
  }
}

// Runs an action when the scope is left, also by an exception or because its task was stopped.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { RunGuarded("Cleaning up", _action); }

 private:
  Action _action;
};

}  // namespace velmor
