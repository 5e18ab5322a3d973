// A record made of tracked members, and its change set, which has one part for each of them. The record's one field
// table gives the snapshot, the change set, and the text, JSON and wire forms of both. See docs/tracking.md.
#pragma once

#include "tracking/trackable_dictionary.h"
#include "tracking/trackable_poco.h"

namespace velmor {

class IContainerTracker : public ITracker {
 public:
  bool HasChange() const final;
  void Clear() final;
  std::string ToString() const final;
  void ReplayOnto(ValueRef trackable, Direction direction) const final;
  void MergeInto(ITracker& tracker, Direction direction) const final;
  Json ToJson(const JsonWriteSettings& settings) const final;
  void ReadJson(const Json& json, const JsonReadSettings& settings) final;
  void WriteMessage(Protobuf::Writer& writer) const final;
  void ReadMessage(Protobuf::Reader& reader) final;

  // Points each member of `container` at its part of `tracker`, or at nothing.
  static void Attach(ValueRef container, IContainerTracker* tracker);

 protected:
  explicit IContainerTracker(const RecordType& type);
  IContainerTracker(const IContainerTracker& other);
  // The parts stay where they are, since a container may be attached to them.
  IContainerTracker& operator=(const IContainerTracker& other);

  ITracker& PartOf(const Field& field) const;

 private:
  struct Part {
    const Field* Member;
    std::unique_ptr<ITracker> Changes;
  };

  void CopyParts(const IContainerTracker& other);

  const RecordType* _type;
  std::vector<Part> _parts;
};

template <class T>
class TrackableContainerTracker final : public IContainerTracker {
 public:
  TrackableContainerTracker() : IContainerTracker(T::kRecordType) {}

  // The part for one member: `changes.Of(&TrackableUserContext::Chests)`.
  template <class Member>
  Member::TrackerType& Of(Member T::* member) {
    return static_cast<Member::TrackerType&>(PartOf(FieldOf(member)));
  }
  template <class Member>
  const Member::TrackerType& Of(Member T::* member) const {
    return static_cast<const Member::TrackerType&>(PartOf(FieldOf(member)));
  }
};

// The base of such a record, given the record itself.
template <class T>
class TrackableContainer {
 public:
  using TrackerType = TrackableContainerTracker<T>;

  TrackerType* Tracker() const { return _link.Tracker.get(); }
  bool Changed() const { return Tracker() && Tracker()->HasChange(); }

  // Attaching records nothing, and null detaches. A copy of the container starts detached; assigning to the container
  // or to a member replaces the content, records nothing and stays attached.
  void SetTracker(std::shared_ptr<TrackerType> tracker) {
    IContainerTracker::Attach(ValueOf(static_cast<T&>(*this)), tracker.get());
    _link.Tracker = std::move(tracker);
  }

  // The member of that name, exactly as declared; none for any other name, and for no name.
  TrackableRef GetChildTrackable(std::optional<std::string_view> name) {
    for (const auto& [memberName, member] : GetChildTrackables(false)) {
      if (name == memberName) return member;
    }
    return {};
  }
  ChildTrackables GetChildTrackables(bool changedOnly) {
    return {T::kRecordType.Fields(), static_cast<T*>(this), changedOnly};
  }

 private:
  TrackerLink<std::shared_ptr<TrackerType>> _link;
};

}  // namespace velmor
