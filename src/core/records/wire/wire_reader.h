// Reads one protobuf body. Game code goes through protobuf.h; this is for the few types whose message is not a table
// of fields, such as change sets. After `NextField`, exactly one of `ReadField`, `ReadMessage` and `SkipField` follows.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "core/records/wire/wire_plan.h"

namespace google::protobuf::io {
class CodedInputStream;
}

namespace velmor::Protobuf {

struct WireTime;

class Reader {
 public:
  Reader(google::protobuf::io::CodedInputStream& stream, std::span<const uint8_t> body)
      : _stream(stream), _body(body.data()), _end(static_cast<int>(body.size())) {}

  // The rest of the current message as one value.
  void ReadBody(ValueRef target);

  // The next field's number, or 0 at the end of the current message.
  uint32_t NextField();
  // Merges the field into `target`.
  void ReadField(ValueRef target);
  void SkipField();

  // Enters the field as a nested message, which `readFields` must read to its end.
  template <class Body>
  void ReadMessage(Body readFields) {
    const int outerEnd = EnterMessage();
    readFields();
    --_depth;
    _end = outerEnd;
  }

  // Throws SerializationError with the position added to the text.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void ReadRecord(ValueRef record);
  void ReadEnvelope(const RecordType& root, ValueRef target);
  ValueRef BecomeSubtype(ValueRef target, ValueRef current, const RecordType& subtype);
  void ReadFields(const WireMessage& message, void* record);
  void ReadMember(const WireMessage& message, const WireField& field, void* record);
  void ReadInteger(ValueRef target);
  [[noreturn]] void FailInteger(int64_t number, const ValueType& type) const;
  template <class Real>
  Real ReadReal();
  WireTime ReadTime();
  void ReadTimeField(uint32_t number, WireTime& time);
  template <class Time>
  void StoreTime(const std::optional<Time>& time, ValueRef target) const;
  void ReadListItem(ValueRef list);
  void ReadMapEntry(ValueRef map);
  template <class OnField>
  void ReadGroup(OnField readField);
  uint64_t ReadVarint();
  uint64_t ReadFixed(WireType type);
  int ReadLength();
  std::span<const uint8_t> ReadBytes();
  int EnterMessage();
  void Expect(WireType type) const;
  bool IsAtEnd() const;

  google::protobuf::io::CodedInputStream& _stream;
  const uint8_t* _body;
  int _end;
  int _depth = 0;
  uint32_t _number = 0;
  WireType _wireType = WireType::Varint;
};

}  // namespace velmor::Protobuf
