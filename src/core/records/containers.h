// Walks the lists and maps behind a `ValueRef`, and keeps the tables that are derived from a record's at first use.
// For the codecs.
#pragma once

#include <memory>

#include "core/records/value_type.h"

namespace velmor {

class ListItems {
 public:
  explicit ListItems(ConstValueRef list) : _type(list.Type->Element), _items(list.Type->List->Items(list.Data)) {}

  size_t Count() const { return _items.Count; }
  ConstValueRef operator[](size_t index) const {
    return {_type, static_cast<const std::byte*>(_items.Data) + index * _type->Size};
  }

 private:
  const ValueType* _type;
  ListOps::View _items;
};

// The element at `index` of a list that is being filled in order: appended to a vector, in place in an array.
inline ValueRef ItemToFill(ValueRef list, size_t index) {
  if (list.Type->List->Append) return {list.Type->Element, list.Type->List->Append(list.Data)};
  return {list.Type->Element, const_cast<void*>(ListItems(list)[index].Data)};
}

// Calls `visit(key, value)` in the map's own order.
template <class Visit>
void ForEachEntry(ConstValueRef map, Visit visit) {
  auto typed = [&](const void* key, const void* value) {
    visit(ConstValueRef{map.Type->Key, key}, ConstValueRef{map.Type->Element, value});
  };
  map.Type->Map->ForEach(
      map.Data,
      [](void* context, const void* key, const void* value) { (*static_cast<decltype(typed)*>(context))(key, value); },
      &typed);
}

// The table in `cache`, made by `build` the first time and kept for the life of the program.
template <class Table, class Build>
const Table& Cached(std::atomic<const void*>& cache, Build build) {
  const void* table = cache.load(std::memory_order_acquire);
  if (!table) [[unlikely]] {
    auto built = std::make_unique<Table>(build());
    if (cache.compare_exchange_strong(table, built.get())) table = built.release();
  }
  return *static_cast<const Table*>(table);
}

}  // namespace velmor
