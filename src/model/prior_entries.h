// What a dictionary holds under the keys that a change set is about to touch, for the before-and-after snapshots.
#pragma once

#include <optional>

#include "tracking/trackable_container.h"

namespace velmor {

// Absent when the dictionary does not change at all. A key that is only being added has no entry.
template <class Key, class Value>
using PriorEntries = std::optional<OrderedMap<Key, Value>>;

template <class Context, class Key, class Value>
PriorEntries<Key, Value> GetPriorEntries(const Context& context, const TrackableContainerTracker<Context>& tracker,
                                         TrackableDictionary<Key, Value> Context::* member) {
  if (!tracker.Of(member).HasChange()) return std::nullopt;
  OrderedMap<Key, Value> entries;
  for (const auto& [key, change] : tracker.Of(member).ChangeMap) {
    if (const Value* value = (context.*member).TryGetValue(key)) entries.emplace(key, *value);
  }
  return entries;
}

}  // namespace velmor
