#pragma once

#include "core/records/ordered_map.h"

namespace velmor {

// A map of maps, both in insertion order. `table[key1][key2]` makes whatever is missing on the way; `ContainsKey` only
// looks.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public OrderedMap<Key1, OrderedMap<Key2, Value>> {
 public:
  bool ContainsKey(const Key1& key1, const Key2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
};

}  // namespace velmor
