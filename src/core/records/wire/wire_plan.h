// A record's fields as the protobuf codec wants them: only those that travel, in the order of their numbers, with an
// index from number to field. Made once per record, at first use.
#pragma once

#include <vector>

#include "core/records/containers.h"
#include "core/records/value_type.h"

namespace velmor::Protobuf {

inline constexpr int kMaxDepth = 64;

enum class WireType : uint8_t { Varint = 0, Fixed64 = 1, Delimited = 2, GroupStart = 3, GroupEnd = 4, Fixed32 = 5 };

struct WireField {
  const ValueType* Type = nullptr;
  uint32_t Offset = 0;
  uint16_t Number = 0;
  ValueKind Kind = ValueKind::Bool;
  bool IsRaiseOnly = false;
  std::string_view Name;
};

struct WireMessage {
  std::string_view Name;
  std::vector<WireField> Fields;
  // A gap in the numbering has no Type.
  std::vector<WireField> ByNumber;

  const WireField* Find(uint32_t number) const {
    return number < ByNumber.size() && ByNumber[number].Type ? &ByNumber[number] : nullptr;
  }
};

struct WirePlan {
  // The fields at the top of the body: all of them, or the root's for a sub-type in an envelope.
  WireMessage Outer;
  // For such a sub-type, its own fields and the number under which they travel.
  WireMessage Inner;
  uint16_t EnvelopeNumber = 0;
  // Set when the record's hierarchy uses an envelope.
  const RecordType* Root = nullptr;
};

WirePlan BuildPlan(const RecordType& type);

inline const WirePlan& PlanOf(const RecordType& type) {
  return Cached<WirePlan>(type.WireCache, [&] { return BuildPlan(type); });
}

// Throws `error` again with the field's name in front.
[[noreturn]] void RethrowIn(const WireMessage& message, const WireField& field, const SerializationError& error);

}  // namespace velmor::Protobuf
