/*
 * Splits a record's fields into the messages that the protobuf codec walks, and builds their
 * number index. A number may occur once per message, so the outer and inner parts can reuse one.
 */
#include "core/records/wire/wire_plan.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmor::Protobuf {
namespace {

WireMessage BuildMessage(std::string_view name, std::span<const Field> fields) {
  WireMessage message{.Name = name};
  for (const Field& field : fields) {
    if (field.Has(kFieldNoWire)) continue;
    if (message.Find(field.WireNumber)) {
      throw std::logic_error(fmt::format("{} has two fields with the wire number {}.", name, field.WireNumber));
    }
    message.Fields.push_back(
        {field.Type, field.Offset, field.WireNumber, field.Type->Kind, field.Has(kFieldRaiseOnly), field.Name});
    // Never shrinks: number 5 followed by 2 keeps six entries.
    message.ByNumber.resize(std::max<size_t>(message.ByNumber.size(), field.WireNumber + 1));
    message.ByNumber[field.WireNumber] = message.Fields.back();
  }
  std::ranges::sort(message.Fields, {}, &WireField::Number);
  return message;
}

}  // namespace

WirePlan BuildPlan(const RecordType& type) {
  WirePlan plan{.EnvelopeNumber = type.EnvelopeNumber()};
  const RecordType* root = type.SubtypeRoot();
  if (root && std::ranges::any_of(*root->Subtypes, &Subtype::WireNumber)) plan.Root = root;

  const std::span<const Field> fields = type.Fields();
  // Fields lists those of the bases first, so the root's come at the front. With three root fields
  // out of five, Outer gets three and Inner two, all with offsets from the start of the whole
  // record.
  const size_t outerCount = plan.EnvelopeNumber != 0 ? root->Fields().size() : fields.size();
  plan.Outer = BuildMessage(type.Name, fields.first(outerCount));
  plan.Inner = BuildMessage(type.Name, fields.subspan(outerCount));
  return plan;
}

void RethrowIn(const WireMessage& message, const WireField& field, const SerializationError& error) {
  throw SerializationError(fmt::format("{}.{}: {}", message.Name, field.Name, error.what()));
}

}  // namespace velmor::Protobuf
