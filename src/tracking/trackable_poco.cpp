/*
 * Records each changed field of a record with its first old value and its latest new one, and
 * carries such changes to objects, other change sets, JSON and protobuf. Store drops edits that
 * change nothing and passes the rest to TrackSet, which folds them into ChangeMap. Replaying goes
 * through Store again, while merging and reading JSON call TrackSet directly. ReadMessage rebuilds
 * ChangeMap itself, so it does not raise HasChangeSet.
 */
#include "tracking/trackable_poco.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/records/wire/wire_reader.h"
#include "core/records/wire/wire_writer.h"

namespace velmor {
namespace {

// Each changed field travels as a message of its own, so that a change to zero can be told from no change.
constexpr uint32_t kEnvelopeValueField = 1;

// Dates that compare equal still differ when their kinds do. Only `a` is tested for being a date,
// so both values must have the same type.
bool Differs(ConstValueRef a, ConstValueRef b) {
  return !ValuesEqual(a, b) || (a.Is<DateTime>() && a.As<DateTime>().Kind != b.As<DateTime>().Kind);
}

template <class Key, class Projection>
const Field* FindBy(const RecordType& type, const Key& key, Projection projection) {
  const auto found = std::ranges::find(type.Fields(), key, projection);
  return found == type.Fields().end() ? nullptr : &*found;
}

}  // namespace

const Field& FieldAtOffset(const RecordType& type, size_t offset) {
  const Field* field = FindBy(type, offset, &Field::Offset);
  if (!field) throw std::logic_error(fmt::format("The member is missing from the fields of {}.", type.Name));
  return *field;
}

auto IPocoTracker::GetChange(std::string_view name) const -> const Change* {
  const Field* field = FindBy(*_type, name, &Field::Name);
  return field ? GetChange(*field) : nullptr;
}

auto IPocoTracker::GetChange(const Field& field) const -> const Change* {
  const auto found = ChangeMap.find(&field);
  return found == ChangeMap.end() ? nullptr : &found->second;
}

void IPocoTracker::TrackSet(const Field& field, ConstValueRef oldValue, ConstValueRef newValue) {
  const bool wasEmpty = !HasChange();
  auto [entry, isNew] = ChangeMap.try_emplace(&field);
  // The first old value stays: setting 10 to 20 and then to 30 leaves 10->30. Going back to 10
  // leaves 10->10, which still counts as a change.
  if (isNew) entry.value().OldValue = AnyValue(oldValue);
  // Rolling back a change whose old value was never known leads to the default.
  entry.value().NewValue = newValue ? AnyValue(newValue) : AnyValue(*field.Type);
  // Raised last, so that the handler already finds the change in ChangeMap.
  if (wasEmpty && HasChangeSet) HasChangeSet(*this);
}

void IPocoTracker::Store(void* record, const Field& field, ConstValueRef value, IPocoTracker* tracker) {
  // Must come before the copy, while the field still holds the old value.
  if (tracker && Differs(field.In(record), value)) tracker->TrackSet(field, field.In(record), value);
  CopyValue(field.In(record), value);
}

void IPocoTracker::Replay(void* record, IPocoTracker* attached, Direction direction) const {
  RequireDetached(attached);
  for (const auto& [field, change] : ChangeMap) {
    const AnyValue& value = direction == Direction::Forward ? change.NewValue : change.OldValue;
    // A default made here for an empty value lives until the statement ends, long enough for Store
    // to read it.
    Store(record, *field, value ? value.Get() : AnyValue(*field->Type).Get(), attached);
  }
}

void IPocoTracker::MergeInto(ITracker& tracker, Direction direction) const {
  auto& target = SameKind<IPocoTracker>(tracker);
  if (&target == this) {
    // Swapping values as below would turn 10->30 into 10->10 and leave the set non-empty.
    if (direction == Direction::Backward) target.Clear();
    return;
  }
  // The target keeps its own old value: 5->10 merged with 10->30 gives 5->30. Backward, a field
  // new to the target gets 30->10.
  for (const auto& [field, change] : ChangeMap) {
    if (direction == Direction::Forward) {
      target.TrackSet(*field, change.OldValue.Get(), change.NewValue.Get());
    } else {
      target.TrackSet(*field, change.NewValue.Get(), change.OldValue.Get());
    }
  }
}

std::string IPocoTracker::ToString() const {
  std::vector<std::string> items;
  for (const auto& [field, change] : ChangeMap) {
    items.push_back(fmt::format("{}:{}->{}", field->Name, ValueToString(change.OldValue.Get()),
                                ValueToString(change.NewValue.Get())));
  }
  return InBraces(items);
}

Json IPocoTracker::ToJson(const JsonWriteSettings& settings) const {
  Json::Object members;
  for (const auto& [field, change] : ChangeMap) {
    members.emplace_back(field->Name, JsonHelper::WriteValue(change.NewValue.Get(), settings));
  }
  return members;
}

void IPocoTracker::ReadJson(const Json& json, const JsonReadSettings& settings) {
  if (!json.IsObject()) return;
  for (const auto& [name, member] : json.AsObject()) {
    const Field* field = FindBy(*_type, name, &Field::Name);
    if (!field) member.Fail(fmt::format("{} has no property '{}'", _type->Name, name));
    AnyValue value(*field->Type);
    JsonHelper::ReadValue(member, value.Get(), settings);
    // No old value is passed, so a field new to ChangeMap has none, while one already there keeps
    // its own.
    TrackSet(*field, {}, value.Get());
  }
}

void IPocoTracker::WriteMessage(Protobuf::Writer& writer) const {
  for (const Field& field : _type->Fields()) {
    const Change* change = GetChange(field);
    if (!change || field.Has(kFieldNoWire)) continue;
    writer.WriteMessage(field.WireNumber, [&] { writer.WriteField(kEnvelopeValueField, change->NewValue.Get()); });
  }
}

// Continues the changes already held. The result is in field order and knows no old values.
void IPocoTracker::ReadMessage(Protobuf::Reader& reader) {
  // The keys point into one field table, so ordering them by address gives field order.
  std::map<const Field*, AnyValue> values;
  for (const auto& [field, change] : ChangeMap) values.emplace(field, change.NewValue);
  while (const uint32_t number = reader.NextField()) {
    const Field* field = FindBy(*_type, number, &Field::WireNumber);
    if (!field) {
      reader.SkipField();
      continue;
    }
    // Starts from the new value already held, or else from the default, so an empty envelope for a
    // field not yet held still counts as a change.
    const ValueRef value = values.try_emplace(field, *field->Type).first->second.Get();
    reader.ReadMessage([&] {
      while (const uint32_t inner = reader.NextField()) {
        inner == kEnvelopeValueField ? reader.ReadField(value) : reader.SkipField();
      }
    });
  }
  // ChangeMap is untouched until here, so an exception while reading leaves the earlier changes in
  // place.
  ChangeMap.clear();
  for (auto& [field, value] : values) ChangeMap.emplace(field, Change{.NewValue = std::move(value)});
}

}  // namespace velmor
