// A signal of one component wired to a named handler of another, as `onClick="OnBuyClicked"` does in a template. The
// signal's component remembers its connections so that a clone can be wired the same way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace velmor {

// A member function found by name.
struct Handler {
  Ref<Component> Listener;
  const Member* Function = nullptr;
  // When the call was written as "OnTab(2)", this replaces the caller's argument.
  std::optional<std::string> FixedArgument;

  // Looks at the node's components and then at those of each ancestor. Throws when none has such a handler.
  static Handler Find(const Node& node, std::string_view call);

  // Does nothing once the listener is gone.
  void operator()(const HandlerArgument& argument = {}) const;
};

struct Connection {
  const Member* Signal = nullptr;
  Handler Target;

  void Make(Component& source) const;
  static void CopyAll(const Component& from, Component& to, const CloneMap& copies);
};

}  // namespace velmor
