/*
 * Keeps rows by key and makes lazy ones on first lookup, storing the result so that later lookups
 * give the same object. Load fills a separate map and swaps it in at the end, while Update writes
 * straight into the live one. Ghosts have their own map, which keeps them out of counts and walks.
 */
#include "data/tables/tessary.h"

#include <fmt/core.h>

#include <atomic>
#include <stdexcept>

namespace velmor {

template <class K>
void ITessary<K>::Load(const TessaryLoader<K>& loader) {
  Rows rows;
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the rows, which the check does not see.
  loader([&](const K& key, TessaryLoadData<K> data) {
    if (!data.Value && !data.LazyLoader) throw std::runtime_error(fmt::format("Empty:{}", key));
    if (!rows.try_emplace(key, std::move(data)).second) throw std::runtime_error(fmt::format("Duplicate:{}", key));
  });
  _table = std::move(rows);
  _ghostTable.clear();
  // The new number makes a TableCache work out its value again.
  _contents = NewContents();
}

template <class K>
void ITessary<K>::Update(const TessaryLoader<K>& loader) {
  loader([&](const K& key, TessaryLoadData<K> data) {
    if (data.Value || data.LazyLoader) {
      // An undelayed patch brings back the very row it filled, so references to that row survive
      // the replacement.
      _table.insert_or_assign(key, std::move(data));
    } else {
      _table.erase(key);
    }
  });
}

template <class K>
uint64_t ITessary<K>::NewContents() {
  // Counts from 1 across all tables with the same key type.
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

template <class K>
std::vector<K> ITessary<K>::Keys() const {
  std::vector<K> keys;
  for (const auto& [key, data] : _table) keys.push_back(key);
  return keys;
}

template <class K>
ValueRef ITessary<K>::TryGetValue(const K& id) const {
  const auto found = _table.find(id);
  return {_valueType, found == _table.end() ? nullptr : Resolve(*found)};
}

template <class K>
ValueRef ITessary<K>::GetValue(const K& id) const {
  if (const ValueRef row = TryGetValue(id)) return row;
  if (GhostValueFactory) {
    auto ghost = _ghostTable.find(id);
    if (ghost == _ghostTable.end()) ghost = _ghostTable.emplace(id, GhostValueFactory(id)).first;
    // A factory that gave nothing is not asked again; the key stays missing, since a reader holds the row by reference.
    if (ghost->second) return {_valueType, ghost->second.get()};
  }
  throw std::out_of_range(fmt::format("Key: {}", id));
}

template <class K>
std::function<UntypedRow()> ITessary<K>::TryGetFunc(const K& id) const {
  const auto found = _table.find(id);
  if (found == _table.end()) return nullptr;
  // The copied load data keeps working after Update replaces the entry.
  return [id, data = found->second] { return data.Value || !data.LazyLoader ? data.Value : data.LazyLoader(id); };
}

template <class K>
void* ITessary<K>::Resolve(Rows::value_type& entry) {
  auto& [key, data] = entry;
  if (!data.Value && data.LazyLoader) {
    // If the loader throws, the entry stays lazy and the next read tries again. If it gives null,
    // the entry ends up with neither part and reads as missing.
    data.Value = data.LazyLoader(key);
    data.LazyLoader = nullptr;
  }
  return data.Value.get();
}

template class ITessary<int>;
template class ITessary<std::string>;

}  // namespace velmor
