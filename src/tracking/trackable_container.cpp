/*
 * Tracks a record whose fields are all trackable, by holding one child tracker for each field in
 * the order of the record type's field list. The children do the recording; this class fans each
 * operation out to them and pairs child with field by position, JSON name or wire number. Attach
 * links a live container's fields straight to the children, so changes reach them without passing
 * through here.
 */
#include "tracking/trackable_container.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/records/wire/wire_reader.h"
#include "core/records/wire/wire_writer.h"

namespace velmor {
namespace {

const TrackableOps& OpsOf(const Field& field) {
  // A record with even one such member cannot have a container tracker, as the constructor asks
  // for the ops of every field.
  if (!field.Type->Trackable) throw std::logic_error(fmt::format("The member {} cannot be tracked.", field.Name));
  return *field.Type->Trackable;
}

std::string JsonNameOf(const Field& field) { return fmt::format("{}Tracker", field.Name); }

}  // namespace

IContainerTracker::IContainerTracker(const RecordType& type) : _type(&type) {
  for (const Field& field : type.Fields()) _parts.push_back({&field, OpsOf(field).MakeTracker()});
}

IContainerTracker::IContainerTracker(const IContainerTracker& other) : IContainerTracker(*other._type) {
  CopyParts(other);
}

IContainerTracker& IContainerTracker::operator=(const IContainerTracker& other) {
  // Copying clears the target first, so assigning a tracker to itself would lose its changes.
  if (this != &other) CopyParts(other);
  return *this;
}

void IContainerTracker::CopyParts(const IContainerTracker& other) {
  Clear();
  // Each child is refilled in place and not replaced, so pointers given out by Attach stay good.
  for (const Part& part : other._parts) part.Changes->ApplyTo(PartOf(*part.Member));
}

void IContainerTracker::Attach(ValueRef container, IContainerTracker* tracker) {
  for (const Field& field : container.Type->AsRecord().Fields()) {
    // A null tracker is passed on as null to every field, which detaches the container.
    OpsOf(field).Attach(field.In(container.Data).Data, tracker ? &tracker->PartOf(field) : nullptr);
  }
}

ITracker& IContainerTracker::PartOf(const Field& field) const {
  // The field must be an element of this type's own field list: its offset there is the index into
  // _parts, which the constructor filled in the same order.
  return *_parts[&field - _type->Fields().data()].Changes;
}

bool IContainerTracker::HasChange() const {
  return std::ranges::any_of(_parts, [](const Part& part) { return part.Changes->HasChange(); });
}

void IContainerTracker::Clear() {
  for (const Part& part : _parts) part.Changes->Clear();
}

std::string IContainerTracker::ToString() const {
  std::vector<std::string> items;
  for (const auto& [field, changes] : _parts) {
    if (changes->HasChange()) items.push_back(fmt::format("{}:{}", field->Name, changes->ToString()));
  }
  return InBraces(items);
}

void IContainerTracker::ReplayOnto(ValueRef trackable, Direction direction) const {
  // Checked before any child runs, because the fields of _type are about to be located inside the
  // raw data.
  if (trackable.Type != _type) ThrowTypeMismatch(*trackable.Type, *_type);
  for (const auto& [field, changes] : _parts) changes->ReplayOnto(field->In(trackable.Data), direction);
}

void IContainerTracker::MergeInto(ITracker& tracker, Direction direction) const {
  const auto& target = SameKind<IContainerTracker>(tracker);
  RequireDetached(&target);
  for (const auto& [field, changes] : _parts) changes->MergeInto(target.PartOf(*field), direction);
}

Json IContainerTracker::ToJson(const JsonWriteSettings& settings) const {
  Json::Object members;
  for (const auto& [field, changes] : _parts) {
    // Unchanged parts are left out; a field "Cards" would appear as "CardsTracker".
    if (changes->HasChange()) members.emplace_back(JsonNameOf(*field), changes->ToJson(settings));
  }
  return members;
}

void IContainerTracker::ReadJson(const Json& json, const JsonReadSettings& settings) {
  for (const auto& [field, changes] : _parts) {
    // A part that the JSON does not name keeps the changes it has.
    if (const Json* member = json.Find(JsonNameOf(*field))) changes->ReadJson(*member, settings);
  }
}

void IContainerTracker::WriteMessage(Protobuf::Writer& writer) const {
  for (const Part& part : _parts) {
    // Unlike in JSON, every part is handed to the writer, also one without changes.
    writer.WriteMessage(part.Member->WireNumber, [&] { part.Changes->WriteMessage(writer); });
  }
}

void IContainerTracker::ReadMessage(Protobuf::Reader& reader) {
  while (const uint32_t number = reader.NextField()) {
    const auto part = std::ranges::find(_parts, number, [](const Part& part) { return part.Member->WireNumber; });
    // Numbers that match no field are skipped, and a matching part reads into its existing child
    // without being cleared here.
    part == _parts.end() ? reader.SkipField() : reader.ReadMessage([&] { part->Changes->ReadMessage(reader); });
  }
}

}  // namespace velmor
