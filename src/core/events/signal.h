#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ref.h"

namespace velmor {

// Ties a callback to its owner: the result does nothing once the owner is gone. `handler` is a lambda or one of the
// owner's member functions, and may leave out the arguments altogether. Use it for every callback that can outlive the
// object it captures, such as the completion of a request.
template <class Owner, class Handler>
class WeakCallback {
 public:
  WeakCallback(Owner* owner, Handler handler) : _owner(owner), _lifetime(owner), _handler(std::move(handler)) {}

  template <class... Args>
  void operator()(Args&&... args) const {
    if (_lifetime.IsExpired()) return;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
        (_owner->*_handler)(std::forward<Args>(args)...);
      } else {
        (_owner->*_handler)();
      }
    } else if constexpr (std::is_invocable_v<const Handler&, Args...>) {
      _handler(std::forward<Args>(args)...);
    } else {
      _handler();
    }
  }

 private:
  Owner* _owner;
  Lifetime _lifetime;
  Handler _handler;
};

// A list of listeners, called in the order in which they were added. Each belongs to an owner and goes with it.
// Raising walks a copy of the list: a listener added meanwhile waits for the next time, one removed meanwhile is still
// called unless its owner is gone, and a listener may destroy the signal itself.
template <class... Args>
class Signal {
 public:
  // Takes the handlers that `WeakCallback` takes.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    std::erase_if(_listeners, [](const auto& listener) { return listener->Owner.IsExpired(); });
    _listeners.push_back(std::make_shared<const Listener>(Lifetime(owner), WeakCallback(owner, std::move(handler))));
  }

  // Removes all of the owner's listeners and tells whether there were any.
  bool Remove(Lifetime owner) {
    return std::erase_if(_listeners, [&](const auto& listener) { return listener->Owner == owner; }) > 0;
  }

  void Clear() { _listeners.clear(); }

  // Whether raising it now would call anyone: a listener whose owner is gone does not count.
  bool HasListeners() const {
    return std::ranges::any_of(_listeners, [](const auto& listener) { return !listener->Owner.IsExpired(); });
  }

  void operator()(Args... args) const {
    if (_listeners.empty()) return;
    for (const auto& listener : std::vector(_listeners)) listener->Call(args...);
  }

 private:
  struct Listener {
    Lifetime Owner;
    std::function<void(Args...)> Call;
  };

  std::vector<std::shared_ptr<const Listener>> _listeners;
};

}  // namespace velmor
