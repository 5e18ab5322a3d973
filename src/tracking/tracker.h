// What every change set can do. A change set records the edits made to the object it is attached to; afterwards it can
// be applied to another copy of that object, rolled back, merged into another change set, or sent as JSON or protobuf
// like any record. See docs/tracking.md.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/records/json_helper.h"
#include "core/records/record.h"

namespace velmor {

class ITracker;

using TrackerHasChangeSet = std::function<void(ITracker&)>;

class ITracker {
 public:
  virtual ~ITracker() = default;

  virtual bool HasChange() const = 0;
  virtual void Clear() = 0;
  virtual std::string ToString() const = 0;

  // The target is a tracked object, whose own change set records the edits, or another change set to merge into.
  // Either must be of this change set's kind, or std::invalid_argument is thrown before anything changes.
  template <class Target>
  void ApplyTo(Target& target) const {
    Replay(target, Direction::Forward);
  }
  // Only a change set that was recorded here can be rolled back: neither JSON nor the wire carries old values.
  template <class Target>
  void RollbackTo(Target& target) const {
    Replay(target, Direction::Backward);
  }

  enum class Direction : uint8_t { Forward, Backward };
  virtual void ReplayOnto(ValueRef trackable, Direction direction) const = 0;
  virtual void MergeInto(ITracker& tracker, Direction direction) const = 0;

  virtual Json ToJson(const JsonWriteSettings& settings) const = 0;
  // Adds to what is held; anything but an object adds nothing.
  virtual void ReadJson(const Json& json, const JsonReadSettings& settings) = 0;
  virtual void WriteMessage(Protobuf::Writer& writer) const = 0;
  virtual void ReadMessage(Protobuf::Reader& reader) = 0;

 protected:
  ITracker() = default;
  ITracker(const ITracker&) = default;
  ITracker& operator=(const ITracker&) = default;

  // `tracker` as a change set of exactly this one's class.
  template <class Self>
  Self& SameKind(ITracker& tracker) const {
    RequireSameKind(tracker);
    return static_cast<Self&>(tracker);
  }
  // Replaying onto the object that reports to this very change set would edit it while it is being walked.
  void RequireDetached(const ITracker* attached) const;
  static std::string InBraces(const std::vector<std::string>& items);

 private:
  template <class Target>
  void Replay(Target& target, Direction direction) const {
    if constexpr (std::derived_from<Target, ITracker>) {
      MergeInto(target, direction);
    } else {
      ReplayOnto(ValueOf(target), direction);
    }
  }

  void RequireSameKind(const ITracker& tracker) const;
};

// How a container reaches the change sets of its members without knowing their types.
struct TrackableOps {
  std::unique_ptr<ITracker> (*MakeTracker)();
  void (*Attach)(void* member, ITracker* tracker);
  ITracker* (*TrackerOf)(const void* member);
};

// A tracked object seen without its type, as a container hands out its members. It tests false for none.
struct TrackableRef {
  ValueRef Value;

  explicit operator bool() const { return static_cast<bool>(Value); }
  // Null when none is attached.
  ITracker* Tracker() const { return Value ? Value.Type->Trackable->TrackerOf(Value.Data) : nullptr; }
  bool Changed() const { return Tracker() && Tracker()->HasChange(); }
  // Throws unless it is exactly a T.
  template <class T>
  T& As() const {
    return Value.As<T>();
  }
};

// The tracked members of a container by name, in member order, each looked at only when the walk reaches it. Every
// walk starts again from the first member.
class ChildTrackables {
 public:
  using Child = std::pair<std::string_view, TrackableRef>;

  class Iterator {
   public:
    using value_type = Child;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const ChildTrackables* children, const Field* field) : _children(children), _field(field) { Skip(); }

    Child operator*() const { return {_field->Name, {_field->In(_children->_container)}}; }
    Iterator& operator++() {
      ++_field;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return _field == other._field; }

   private:
    void Skip();

    const ChildTrackables* _children = nullptr;
    const Field* _field = nullptr;
  };

  // Plain data has none.
  ChildTrackables() = default;
  // With `changedOnly`, only the members whose own change sets hold changes.
  ChildTrackables(std::span<const Field> members, void* container, bool changedOnly)
      : _members(members), _container(container), _changedOnly(changedOnly) {}

  Iterator begin() const { return {this, _members.data()}; }
  Iterator end() const { return {this, _members.data() + _members.size()}; }

 private:
  std::span<const Field> _members;
  void* _container = nullptr;
  bool _changedOnly = false;
};

// The link from a tracked object to its change set. It belongs to the object and not to its content, so a copy starts
// detached and assigning new content leaves the link alone.
template <class Pointer>
struct TrackerLink {
  TrackerLink() = default;
  TrackerLink(const TrackerLink&) {}
  // Keeps its own link whatever it is given, itself included.
  TrackerLink& operator=(const TrackerLink&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

  Pointer Tracker{};
};

namespace describe {

template <class T>
inline constexpr TrackableOps kTrackableOps{
    .MakeTracker = []() -> std::unique_ptr<ITracker> { return std::make_unique<typename T::TrackerType>(); },
    .Attach = [](void* member,
                 ITracker* tracker) { Cast<T>(member).SetTracker(static_cast<T::TrackerType*>(tracker)); },
    .TrackerOf = [](const void* member) -> ITracker* { return Cast<T>(member).Tracker(); }};

template <std::derived_from<ITracker> T>
struct Describe<T> {
  static constexpr Conversion kForms{
      .ToJson = [](const void* value, Json& json,
                   const JsonWriteSettings& settings) { json = Cast<T>(value).ToJson(settings); },
      .FromJson =
          [](const Json& json, void* value, const JsonReadSettings& settings) {
            Cast<T>(value).Clear();
            Cast<T>(value).ReadJson(json, settings);
          },
      .WriteMessage = [](const void* value, Protobuf::Writer& writer) { Cast<T>(value).WriteMessage(writer); },
      .ReadMessage = [](Protobuf::Reader& reader, void* value) { Cast<T>(value).ReadMessage(reader); }};
  static constexpr ValueType kType = [] {
    ValueType type = Composite<T>(ValueKind::Custom);
    type.Assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
    // Two change sets are equal when they would have the same effect.
    type.Equal = [](const void* a, const void* b) { return Cast<T>(a).ToJson({}) == Cast<T>(b).ToJson({}); };
    type.Converter = &kForms;
    return type;
  }();
};

}  // namespace describe
}  // namespace velmor
