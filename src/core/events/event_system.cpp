/*
 * Finds the signal for an event by its type index and passes the event on as an untyped pointer.
 * The listener casts it back, so index and pointer must belong to the same type.
 */
#include "core/events/event_system.h"

#include <stdexcept>
#include <string>

#include "core/type_name.h"

namespace velmor {

// An owner without listeners is fine here, unlike in `Unregister`.
void EventSystem::UnregisterListenerAll(Lifetime owner) {
  for (auto& [type, signal] : _listeners) signal.Remove(owner);
}

void EventSystem::Unregister(std::type_index type, Lifetime owner) {
  const auto found = _listeners.find(type);
  if (found == _listeners.end() || !found->second.Remove(owner)) {
    throw std::logic_error("No listener: " + ShortTypeName(type));
  }
}

void EventSystem::Dispatch(std::type_index type, const void* event) const {
  if (const auto found = _listeners.find(type); found != _listeners.end()) found->second(event);
}

}  // namespace velmor
