#pragma once

#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace velmor {

// A map of bounded size that forgets the entry which has gone unread and unwritten the longest.
template <class Key, class Value>
class LeastRecentlyUsedCache {
 public:
  explicit LeastRecentlyUsedCache(int capacity) : _capacity(capacity) {
    if (capacity < 1) throw std::out_of_range("capacity: Capacity should be greater than zero");
  }
  LeastRecentlyUsedCache(LeastRecentlyUsedCache&&) = default;
  LeastRecentlyUsedCache& operator=(LeastRecentlyUsedCache&&) = default;

  void Set(const Key& key, Value value) {
    Remove(key);
    if (_entries.size() == _capacity) Remove(_entries.back().first);
    _entries.emplace_front(key, std::move(value));
    _positions.emplace(key, _entries.begin());
  }

  // Null when absent. A hit counts as a use.
  const Value* TryGetValue(const Key& key) {
    const auto found = _positions.find(key);
    if (found == _positions.end()) return nullptr;
    _entries.splice(_entries.begin(), _entries, found->second);
    return &found->second->second;
  }

  void Remove(const Key& key) {
    if (const auto position = _positions.extract(key)) _entries.erase(position.mapped());
  }

  // Keeps the order of the others.
  template <class Predicate>
  void RemoveIf(Predicate test) {
    for (auto entry = _entries.begin(); entry != _entries.end();) {
      if (test(std::as_const(entry->second))) {
        _positions.erase(entry->first);
        entry = _entries.erase(entry);
      } else {
        ++entry;
      }
    }
  }

  void Clear() {
    _entries.clear();
    _positions.clear();
  }

 private:
  using Entries = std::list<std::pair<Key, Value>>;

  size_t _capacity;
  // The most recently used first.
  Entries _entries;
  std::map<Key, typename Entries::iterator> _positions;
};

}  // namespace velmor
