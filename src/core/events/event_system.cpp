#include "core/events/event_system.h"

#include <stdexcept>
#include <string>

namespace velmor {

void EventSystem::UnregisterListenerAll(Lifetime owner) {
  for (auto& [type, signal] : _listeners) signal.Remove(owner);
}

void EventSystem::Unregister(std::type_index type, Lifetime owner) {
  const auto found = _listeners.find(type);
  if (found == _listeners.end() || !found->second.Remove(owner)) {
    throw std::logic_error(std::string("No listener: ") + type.name());
  }
}

void EventSystem::Dispatch(std::type_index type, const void* event) const {
  if (const auto found = _listeners.find(type); found != _listeners.end()) found->second(event);
}

}  // namespace velmor
