// A map in insertion order that reports every edit to the change set attached to it. Values are handed out as const:
// to change one, copy it, change the copy and `Set` it, so that the change is recorded.
#pragma once

#include "tracking/dictionary_tracker.h"

namespace velmor {

[[noreturn]] void ThrowMissingKey(ConstValueRef key);
[[noreturn]] void ThrowDuplicateKey(ConstValueRef key);
[[noreturn]] void ThrowChangedWhileWalked();

template <class Key, class Value>
class TrackableDictionary {
 public:
  using TrackerType = TrackableDictionaryTracker<Key, Value>;
  using Map = OrderedMap<Key, Value>;

  TrackableDictionary() = default;
  TrackableDictionary(std::initializer_list<std::pair<Key, Value>> entries) : _entries(entries) {}

  // The change set is not owned; null detaches. A copy of the dictionary starts detached, and assigning to a dictionary
  // replaces its entries without recording anything.
  TrackerType* Tracker() const { return _link.Tracker; }
  void SetTracker(TrackerType* tracker) { _link.Tracker = tracker; }
  bool Changed() const { return Tracker() && Tracker()->HasChange(); }

  int Count() const { return static_cast<int>(_entries.size()); }
  bool IsEmpty() const { return _entries.empty(); }
  bool ContainsKey(const Key& key) const { return _entries.contains(key); }
  // Null when the key is missing.
  const Value* TryGetValue(const Key& key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
  }
  // Throws std::out_of_range when the key is missing.
  const Value& operator[](const Key& key) const {
    const Value* value = TryGetValue(key);
    if (!value) ThrowMissingKey(ValueOf(key));
    return *value;
  }

  // A walk of the entries in their order. An edit of the dictionary while it is walked ends the walk with
  // std::logic_error at its next step, rather than leaving it on entries that may have moved.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = typename Map::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    Iterator() = default;
    reference operator*() const {
      Check();
      return *_at;
    }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      Check();
      ++_at;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return _at == other._at; }

   private:
    friend TrackableDictionary;
    Iterator(const TrackableDictionary& owner, typename Map::const_iterator at)
        : _owner(&owner), _at(at), _edits(owner._edits.Number) {}
    void Check() const {
      if (_owner->_edits.Number != _edits) ThrowChangedWhileWalked();
    }

    const TrackableDictionary* _owner = nullptr;
    typename Map::const_iterator _at{};
    uint32_t _edits = 0;
  };

  // The codecs' view, which knows nothing of walks.
  const Map& Entries() const { return _entries; }
  Iterator begin() const { return {*this, _entries.begin()}; }
  Iterator end() const { return {*this, _entries.end()}; }
  // Copies, so the dictionary may be edited while they are walked.
  std::vector<Key> Keys() const { return Column<Key, 0>(); }
  std::vector<Value> Values() const { return Column<Value, 1>(); }

  // Throws std::invalid_argument when the key is present.
  void Add(Key key, Value value) {
    if (!_entries.try_emplace(key, value).second) ThrowDuplicateKey(ValueOf(key));
    ++_edits.Number;
    if (Tracker()) Tracker()->TrackAdd(key, std::move(value));
  }

  // Adds or replaces. Replacing is recorded even when the value is the same.
  void Set(Key key, Value value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) return Add(std::move(key), std::move(value));
    Value oldValue = std::exchange(found.value(), value);
    ++_edits.Number;
    if (Tracker()) Tracker()->TrackModify(key, std::move(oldValue), std::move(value));
  }

  bool Remove(const Key& key) {
    auto found = _entries.find(key);
    if (found == _entries.end()) return false;
    Value oldValue = std::move(found.value());
    _entries.erase(found);
    ++_edits.Number;
    if (Tracker()) Tracker()->TrackRemove(key, std::move(oldValue));
    return true;
  }

  // Only when the key holds this value.
  bool Remove(const Key& key, const Value& value) {
    const Value* held = TryGetValue(key);
    return held && *held == value && Remove(key);
  }

  void Clear() {
    if (Tracker()) {
      for (const auto& [key, value] : _entries) Tracker()->TrackRemove(key, value);
    }
    _entries.clear();
    ++_edits.Number;
  }

  // The order of the entries does not count.
  bool operator==(const TrackableDictionary& other) const {
    return ValuesEqual(ValueOf(_entries), ValueOf(other._entries));
  }

 private:
  template <class T, size_t Index>
  std::vector<T> Column() const {
    std::vector<T> column;
    column.reserve(_entries.size());
    for (const auto& entry : _entries) column.push_back(std::get<Index>(entry));
    return column;
  }

  // Counts the edits, for a walk to notice one. A copy starts afresh; being assigned to is one more edit, and so is
  // being moved from, which takes the entries away.
  struct EditCount {
    EditCount() = default;
    EditCount(const EditCount&) {}
    EditCount(EditCount&& other) noexcept { ++other.Number; }
    EditCount& operator=(const EditCount&) {  // NOLINT(bugprone-unhandled-self-assignment)
      ++Number;
      return *this;
    }
    EditCount& operator=(EditCount&& other) noexcept {
      ++Number;
      ++other.Number;
      return *this;
    }
    ~EditCount() = default;
    uint32_t Number = 0;
  };

  // First, so that the codecs can take the dictionary for its map.
  Map _entries;
  TrackerLink<TrackerType*> _link;
  EditCount _edits;
};

template <class Key, class Value>
struct describe::Describe<TrackableDictionary<Key, Value>> {
  using T = TrackableDictionary<Key, Value>;
  static constexpr ValueType kType = [] {
    ValueType type = Leaf<T>(ValueKind::Map);
    type.Key = &TypeOf<Key>();
    type.Element = &TypeOf<Value>();
    type.Map = &Describe<typename T::Map>::kOps;
    type.Trackable = &kTrackableOps<T>;
    return type;
  }();
};

}  // namespace velmor
