// The change set of a tracked dictionary: one merged change for each key that was touched, in the order in which the
// keys were first touched. Include trackable_dictionary.h, which completes it.
#pragma once

#include "tracking/tracker.h"

namespace velmor {

VELMOR_ENUM(TrackableDictionaryOperation, uint8_t, None, Add, Remove, Modify);

template <class Key, class Value>
class TrackableDictionary;

// The part that is the same for every key and value type: the merge rules, and the text, JSON and wire forms.
class IDictionaryTracker : public ITracker {
 public:
  using Operation = TrackableDictionaryOperation;

  std::string ToString() const final;
  Json ToJson(const JsonWriteSettings& settings) const final;
  void ReadJson(const Json& json, const JsonReadSettings& settings) final;
  void WriteMessage(Protobuf::Writer& writer) const final;
  void ReadMessage(Protobuf::Reader& reader) final;

 protected:
  struct ChangeView {
    Operation Kind;
    ConstValueRef Key;
    ConstValueRef OldValue;
    ConstValueRef NewValue;
  };

  // What `stored` followed by `reported` amounts to; None when they cancel out. Throws std::logic_error when the two
  // cannot follow each other.
  static Operation Merge(Operation stored, Operation reported);
  static Operation Inverse(Operation operation);

 private:
  void ReadJsonMember(std::string_view name, const Json& json, const JsonReadSettings& settings);
  void ReadChange(Protobuf::Reader& reader);

  virtual const ValueType& KeyType() const = 0;
  virtual const ValueType& ElementType() const = 0;
  virtual std::vector<ChangeView> Changes() const = 0;
  // Both take a change without an old value. One merges it; the other stores it, unless the key already has a change.
  virtual void TrackReceived(Operation operation, const void* key, void* newValue) = 0;
  virtual bool StoreReceived(Operation operation, const void* key, void* newValue) = 0;
  virtual void ForgetOldValues() = 0;
};

template <class Key, class Value>
class TrackableDictionaryTracker final : public IDictionaryTracker {
 public:
  struct Change {
    TrackableDictionaryOperation Operation{};
    // The value before the first change; the default for Add.
    Value OldValue{};
    // The default for Remove.
    Value NewValue{};

    bool operator==(const Change&) const = default;
  };

  OrderedMap<Key, Change> ChangeMap;
  // Raised on the step from no change to one.
  TrackerHasChangeSet HasChangeSet;

  // Null when the key was not touched.
  const Change* GetChange(const Key& key) const {
    const auto found = ChangeMap.find(key);
    return found == ChangeMap.end() ? nullptr : &found->second;
  }

  void TrackAdd(const Key& key, Value newValue) { Track(key, {Operation::Add, {}, std::move(newValue)}); }
  void TrackRemove(const Key& key, Value oldValue) { Track(key, {Operation::Remove, std::move(oldValue), {}}); }
  void TrackModify(const Key& key, Value oldValue, Value newValue) {
    Track(key, {Operation::Modify, std::move(oldValue), std::move(newValue)});
  }

  bool HasChange() const override { return !ChangeMap.empty(); }
  void Clear() override { ChangeMap.clear(); }

  using ITracker::ApplyTo;
  // With `strict`, adding a key that the dictionary already has throws instead of replacing its value.
  void ApplyTo(TrackableDictionary<Key, Value>& dictionary, bool strict) const {
    Replay(dictionary, Direction::Forward, strict);
  }

  void ReplayOnto(ValueRef trackable, Direction direction) const override {
    Replay(trackable.As<TrackableDictionary<Key, Value>>(), direction, false);
  }

  void MergeInto(ITracker& tracker, Direction direction) const override {
    auto& target = SameKind<TrackableDictionaryTracker>(tracker);
    RequireDetached(&target);
    for (const auto& [key, change] : ChangeMap) {
      if (change.Operation != Operation::None) target.Track(key, Directed(change, direction));
    }
  }

 private:
  // The report that `change` amounts to, or its inverse: an Add knows no old value and a Remove no new one, whatever
  // a change set filled by hand or read from a peer holds there.
  static Change Directed(const Change& change, Direction direction) {
    Change directed =
        direction == Direction::Forward ? change : Change{Inverse(change.Operation), change.NewValue, change.OldValue};
    if (directed.Operation == Operation::Add) directed.OldValue = {};
    if (directed.Operation == Operation::Remove) directed.NewValue = {};
    return directed;
  }

  void Track(const Key& key, Change change) {
    if (const Change* stored = GetChange(key); stored && stored->Operation != Operation::None) {
      change.Operation = Merge(stored->Operation, change.Operation);
      change.OldValue = stored->OldValue;
    }
    if (change.Operation == Operation::None) {
      ChangeMap.erase(key);
      return;
    }
    const bool wasEmpty = !HasChange();
    ChangeMap.insert_or_assign(key, std::move(change));
    if (wasEmpty && HasChangeSet) HasChangeSet(*this);
  }

  void Replay(TrackableDictionary<Key, Value>& dictionary, Direction direction, bool strict) const {
    RequireDetached(dictionary.Tracker());
    for (const auto& [key, recorded] : ChangeMap) {
      Change change = Directed(recorded, direction);
      if (change.Operation == Operation::Remove) {
        dictionary.Remove(key);
      } else if (change.Operation == Operation::Add && strict) {
        dictionary.Add(key, std::move(change.NewValue));
      } else if (change.Operation != Operation::None) {
        dictionary.Set(key, std::move(change.NewValue));
      }
    }
  }

  const ValueType& KeyType() const override { return TypeOf<Key>(); }
  const ValueType& ElementType() const override { return TypeOf<Value>(); }

  std::vector<ChangeView> Changes() const override {
    std::vector<ChangeView> changes;
    for (const auto& [key, change] : ChangeMap) {
      changes.push_back({change.Operation, ValueOf(key), ValueOf(change.OldValue), ValueOf(change.NewValue)});
    }
    return changes;
  }

  static Change Received(Operation operation, void* newValue) {
    return {operation, {}, std::move(describe::Cast<Value>(newValue))};
  }

  void TrackReceived(Operation operation, const void* key, void* newValue) override {
    Track(describe::Cast<Key>(key), Received(operation, newValue));
  }

  bool StoreReceived(Operation operation, const void* key, void* newValue) override {
    return ChangeMap.try_emplace(describe::Cast<Key>(key), Received(operation, newValue)).second;
  }

  void ForgetOldValues() override {
    for (auto entry = ChangeMap.begin(); entry != ChangeMap.end(); ++entry) entry.value().OldValue = {};
  }
};

}  // namespace velmor
