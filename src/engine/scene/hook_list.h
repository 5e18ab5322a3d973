// The components that want one recurring hook, in the order in which they were enabled. A hook may enable, disable or
// add anything; what is enabled during a pass waits for the next one.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ref.h"

namespace velmor {

class Component;

class HookList {
 public:
  HookList(uint8_t flag, void (Component::*hook)()) : _flag(flag), _hook(hook) {}

  void Add(Component& component);
  void Run();
  bool IsEmpty() const { return _components.empty(); }

 private:
  bool Wants(const Component& component) const;

  uint8_t _flag;
  void (Component::*_hook)();
  std::vector<Ref<Component>> _components;
};

}  // namespace velmor
