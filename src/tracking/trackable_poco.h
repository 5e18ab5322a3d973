// A record whose fields are tracked one by one, and its change set. Read through `->` and write through `Set`:
// `user.Set(&UserData::Gold, user->Gold + 50)`.
#pragma once

#include "core/records/reflection.h"
#include "tracking/tracker.h"

namespace velmor {

// The entry of a record's table for one of its members. Throws std::logic_error when the member is not listed.
const Field& FieldAtOffset(const RecordType& type, size_t offset);

template <RecordClass T, class Member>
const Field& FieldOf(Member T::* member) {
  alignas(T) std::byte storage[sizeof(T)];
  return FieldAtOffset(T::kRecordType,
                       reinterpret_cast<std::byte*>(&(reinterpret_cast<T*>(storage)->*member)) - storage);
}

// The change set of a record of any class: for each field that changed, its first and its latest value.
class IPocoTracker : public ITracker {
 public:
  struct Change {
    // Empty in a change set that came from JSON or the wire.
    AnyValue OldValue;
    AnyValue NewValue;
  };

  // In the order in which the fields first changed.
  OrderedMap<const Field*, Change> ChangeMap;
  // Raised on the step from no change to one.
  TrackerHasChangeSet HasChangeSet;

  // Null when the field did not change.
  const Change* GetChange(std::string_view name) const;
  // A field that already has a change keeps its old value. `oldValue` may be empty.
  void TrackSet(const Field& field, ConstValueRef oldValue, ConstValueRef newValue);
  // Stores `value` in a field of `record`, and records that in `tracker`, if any, when it is a real change.
  static void Store(void* record, const Field& field, ConstValueRef value, IPocoTracker* tracker);

  bool HasChange() const final { return !ChangeMap.empty(); }
  void Clear() final { ChangeMap.clear(); }
  std::string ToString() const final;
  // Rolling a change set back into itself empties it; applying it to itself does nothing.
  void MergeInto(ITracker& tracker, Direction direction) const final;
  Json ToJson(const JsonWriteSettings& settings) const final;
  void ReadJson(const Json& json, const JsonReadSettings& settings) final;
  void WriteMessage(Protobuf::Writer& writer) const final;
  void ReadMessage(Protobuf::Reader& reader) final;

 protected:
  explicit IPocoTracker(const RecordType& type) : _type(&type) {}

  const Change* GetChange(const Field& field) const;
  void Replay(void* record, IPocoTracker* attached, Direction direction) const;

 private:
  const RecordType* _type;
};

template <RecordClass T>
class TrackablePoco;

template <RecordClass T>
class TrackablePocoTracker final : public IPocoTracker {
 public:
  TrackablePocoTracker() : IPocoTracker(T::kRecordType) {}

  template <class Member>
  bool Has(Member T::* member) const {
    return GetChange(FieldOf(member)) != nullptr;
  }
  // Null when the field did not change.
  template <class Member>
  const Member* NewValue(Member T::* member) const {
    const Change* change = GetChange(FieldOf(member));
    return change ? &change->NewValue.template As<Member>() : nullptr;
  }
  // Null too when the old value is not known.
  template <class Member>
  const Member* OldValue(Member T::* member) const {
    const Change* change = GetChange(FieldOf(member));
    return change && change->OldValue ? &change->OldValue.template As<Member>() : nullptr;
  }

  using IPocoTracker::TrackSet;
  template <class Member>
  void TrackSet(Member T::* member, const std::type_identity_t<Member>& oldValue,
                const std::type_identity_t<Member>& newValue) {
    TrackSet(FieldOf(member), ValueOf(oldValue), ValueOf(newValue));
  }

  void ReplayOnto(ValueRef trackable, Direction direction) const override {
    auto& target = trackable.As<TrackablePoco<T>>();
    Replay(&target._data, target.Tracker(), direction);
  }
};

template <RecordClass T>
class TrackablePoco {
 public:
  using TrackerType = TrackablePocoTracker<T>;

  TrackablePoco() = default;
  TrackablePoco(T data) : _data(std::move(data)) {}

  // The change set is not owned; null detaches. A copy starts detached, and assigning replaces the values without
  // recording anything.
  TrackerType* Tracker() const { return _link.Tracker; }
  void SetTracker(TrackerType* tracker) { _link.Tracker = tracker; }
  bool Changed() const { return Tracker() && Tracker()->HasChange(); }
  // Plain data has no tracked members.
  TrackableRef GetChildTrackable(std::optional<std::string_view> /*name*/) const { return {}; }
  ChildTrackables GetChildTrackables(bool /*changedOnly*/) const { return {}; }

  const T& operator*() const { return _data; }
  const T* operator->() const { return &_data; }

  // Recorded only when the value differs; dates differ by their kind too.
  template <class Member>
  void Set(Member T::* member, std::type_identity_t<Member> value) {
    if (Tracker()) return IPocoTracker::Store(&_data, FieldOf(member), ValueOf(value), Tracker());
    _data.*member = std::move(value);
  }

  bool operator==(const TrackablePoco& other) const { return _data == other._data; }

 private:
  friend TrackerType;

  T _data{};
  TrackerLink<TrackerType*> _link;
};

// To the codecs it is an optional record that is always there.
template <class Data>
struct describe::Describe<TrackablePoco<Data>> {
  using T = TrackablePoco<Data>;
  static constexpr HolderOps kOps{.Get = [](const void* holder) { return ValueOf(*Cast<T>(holder)); }};
  static constexpr ValueType kType = [] {
    ValueType type = Leaf<T>(ValueKind::Optional);
    type.Element = &TypeOf<Data>();
    type.Holder = &kOps;
    type.Trackable = &kTrackableOps<T>;
    return type;
  }();
};

}  // namespace velmor
