// The map of everything whose order can be seen: on the wire, in JSON or on screen. It iterates in insertion order,
// and replacing a value keeps its position. Iteration yields const pairs; change a value through `at` or `it.value()`.
#pragma once

#include <tsl/ordered_map.h>

namespace velmor {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace velmor
