#pragma once

#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/events/signal.h"
#include "core/service.h"

namespace velmor {

// The bus that carries notices from the model and the network up to the screens. An event is any struct, declared
// beside whoever raises it, and reaches the listeners of exactly its type, at once and in the order of registration.
// A listener that throws ends the trigger, and the exception reaches the raiser.
class EventSystem {
 public:
  // `handler` is a lambda or a member function of `owner`, with or without the event as its parameter.
  template <class Event, class Owner, class Handler>
  void RegisterListener(Owner* owner, Handler handler) {
    _listeners[typeid(Event)].Add(owner, [call = WeakCallback(owner, std::move(handler))](const void* event) {
      call(*static_cast<const Event*>(event));
    });
  }

  // Removes the owner's listeners of this event. Throws when it has none.
  template <class Event>
  void UnregisterListener(Lifetime owner) {
    Unregister(typeid(Event), owner);
  }

  void UnregisterListenerAll(Lifetime owner);

  template <class Event>
  void Trigger(const Event& event) const {
    Dispatch(typeid(Event), &event);
  }

 private:
  void Unregister(std::type_index type, Lifetime owner);
  void Dispatch(std::type_index type, const void* event) const;

  std::map<std::type_index, Signal<const void*>> _listeners;
};

namespace G {
inline velmor::EventSystem& EventSystem() { return Installed<velmor::EventSystem>::Get(); }
}  // namespace G

}  // namespace velmor
