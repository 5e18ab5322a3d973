// Writes one protobuf body. Game code goes through protobuf.h; this is for the few types whose message is not a table
// of fields, such as change sets.
#pragma once

#include <memory>
#include <span>

#include "core/records/wire/wire_plan.h"

namespace velmor::Protobuf {

struct WireTime;

enum class Presence : uint8_t { UnlessDefault, Always };

class Writer {
 public:
  Writer() {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // A value as a whole body.
  void WriteBody(ConstValueRef value);
  void WriteField(uint32_t number, ConstValueRef value, Presence presence = Presence::UnlessDefault);

  // What `writeFields` writes becomes a nested message.
  template <class Body>
  void WriteMessage(uint32_t number, Body writeFields) {
    const size_t start = BeginMessage(number);
    writeFields();
    EndMessage(start);
  }

  std::span<const uint8_t> Written() const { return {_begin, _cursor}; }

 private:
  void WriteRecord(ConstValueRef record);
  void WriteFields(const WireMessage& message, const void* record);
  void WriteEnum(uint32_t number, ConstValueRef value, Presence presence);
  void WriteHolder(uint32_t number, ConstValueRef holder);
  void WriteMap(uint32_t number, ConstValueRef map);
  void WriteTime(uint32_t number, const WireTime& time);
  void WriteVarint(uint32_t number, uint64_t value, Presence presence);
  template <class Real>
  void WriteReal(uint32_t number, Real value, Presence presence);
  void WriteBytes(uint32_t number, std::span<const std::byte> bytes, Presence presence);
  // Leaves room for the key, one number and `extra` bytes more.
  uint8_t* WriteKey(uint32_t number, WireType type, size_t extra = 0);
  size_t BeginMessage(uint32_t number);
  void EndMessage(size_t start);
  void Reserve(size_t size);
  void Grow(size_t size);

  // Nearly every message fits here.
  uint8_t _small[1024];
  std::unique_ptr<uint8_t[]> _large;
  uint8_t* _begin = _small;
  uint8_t* _cursor = _small;
  uint8_t* _end = _small + sizeof _small;
  int _depth = 0;
};

}  // namespace velmor::Protobuf
