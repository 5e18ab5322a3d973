/*
 * Turns the text of a call into a handler, hooks it to a signal, and repeats that on a clone.
 * Making a connection also records it on the source component, and copying works from those
 * records.
 */
#include "engine/scene/connection.h"

#include <stdexcept>

#include "engine/scene/component_registry.h"

namespace velmor {

Handler Handler::Find(const Node& node, std::string_view call) {
  // In "OnTab(2)" the bracket is at 5 and the size is 8, so the argument is 8 - 5 - 2 = 1
  // character, "2". "OnTab()" gives an empty text, which still replaces the caller's argument.
  const size_t open = call.ends_with(')') ? call.find('(') : std::string_view::npos;
  const std::string_view name = call.substr(0, open);
  std::optional<std::string> argument;
  if (open != std::string_view::npos) argument = call.substr(open + 1, call.size() - open - 2);

  for (const Node* holder = &node; holder; holder = holder->Parent()) {
    for (const auto& component : holder->Components()) {
      const ComponentType* type = G::Components().TypeOf(*component);
      const Member* function = type ? type->FindHandler(name) : nullptr;
      if (function) return {component.get(), function, argument};
    }
  }
  throw std::invalid_argument("no component on this node or above it has a handler " + std::string(name));
}

void Handler::operator()(const HandlerArgument& argument) const {
  if (Listener) Function->Call(*Listener, FixedArgument ? HandlerArgument(*FixedArgument) : argument);
}

void Connection::Make(Component& source) const {
  Signal->Visit(source, Member::Access::Change,
                [this](void* signal) { Signal->Operations->Connect(signal, *Target.Listener, Target); });
  source._connections.push_back(*this);
}

void Connection::CopyAll(const Component& from, Component& to, const CloneMap& copies) {
  // Taken by value so that redirecting the listener leaves the original's record alone. `from` and
  // `to` must differ, since `Make` appends to the list of `to` during the loop.
  for (Connection connection : from._connections) {
    detail::CopyValue(connection.Target.Listener, connection.Target.Listener, copies);
    if (connection.Target.Listener) connection.Make(to);
  }
}

}  // namespace velmor
