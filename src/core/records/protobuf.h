// The protobuf wire form of records, which the game server speaks. Fields are numbered by their record's table;
// docs/records.md lists what is written when. Both directions throw SerializationError, naming the record and field.
#pragma once

#include <span>

#include "core/records/record.h"

namespace velmor::Protobuf {

// Appends the body to `out`, or nothing on failure. A value that is no record travels as field 1 of the body.
void Write(ConstValueRef value, Bytes& out);
// Merges a body into `target`, which a failure may leave half read. A pointer receives the sub-type in the body.
void Read(std::span<const uint8_t> body, ValueRef target);

template <class T>
Bytes Serialize(const T& value) {
  Bytes body;
  Write(ValueOf(value), body);
  return body;
}

template <class T>
T Deserialize(std::span<const uint8_t> body) {
  T value{};
  Read(body, ValueOf(value));
  return value;
}

}  // namespace velmor::Protobuf
