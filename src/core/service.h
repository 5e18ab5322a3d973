#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace velmor {

// Makes an object the one that the `G` accessors of its type return, for as long as this lives. Whatever was installed
// before comes back afterwards. Each layer declares its own accessors on top of `Get`:
//
//   namespace G { inline velmor::UiManager& UiManager() { return Installed<velmor::UiManager>::Get(); } }
template <class T>
class Installed {
 public:
  explicit Installed(T& object) : _previous(std::exchange(_current, &object)) {}
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  ~Installed() { _current = _previous; }

  static T* Find() { return _current; }
  static T& Get() {
    if (!_current) throw std::logic_error(std::string("Not installed: ") + typeid(T).name());
    return *_current;
  }
  // For the few objects that are sound without set-up: when none is installed, one that the whole process shares.
  static T& GetOrDefault() {
    if (_current) return *_current;
    static T fallback;
    return fallback;
  }

 private:
  static constinit inline T* _current = nullptr;
  T* _previous;
};

// Owns an object and keeps it installed, as itself or as the interface it implements. The launcher, or a test, holds
// these as members in the order in which they depend on each other.
template <class T, class Interface = T>
class Service {
 public:
  template <class... Arguments>
  explicit Service(Arguments&&... arguments) : _object(std::forward<Arguments>(arguments)...) {}

  T& operator*() { return _object; }
  T* operator->() { return &_object; }

 private:
  T _object;
  Installed<Interface> _installed{_object};
};

}  // namespace velmor
