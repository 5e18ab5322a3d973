// Any one message of the catalogue, or none: what a packet carries. The prefix of a message's name tells its family: Pq
// a request, Pr its reply, Pc a push or a one-way message, and Rc, Rq and Rb the messages of a battle room. A request
// that is answered with a body names that body's class as its `Reply`.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/records/record.h"

namespace velmor {

struct RoomMessageBase;

// Copies share the one message.
class AnyMessage {
 public:
  AnyMessage() = default;
  template <RecordClass T>
  AnyMessage(T message) : _type(&T::kRecordType), _object(std::make_shared<T>(std::move(message))) {
    if constexpr (std::is_base_of_v<RoomMessageBase, T>) _roomMessage = static_cast<T*>(_object.get());
  }
  AnyMessage(std::shared_ptr<RoomMessageBase> message);

  // Throws SerializationError. A room message is of the class that its body names, whichever `type` is.
  static AnyMessage Decode(const RecordType& type, std::span<const uint8_t> body);
  // Appends the body. Throws SerializationError and appends nothing.
  void Encode(Bytes& out) const;

  explicit operator bool() const { return _type != nullptr; }
  // The exact class, which serves as a dispatch key.
  const RecordType* Type() const { return _type; }
  std::string_view Name() const { return _type ? _type->Name : "null"; }
  int Id() const;
  ConstValueRef Value() const { return {_type, _object.get()}; }

  // Null unless the message is of exactly that class.
  template <RecordClass T>
  const T* As() const {
    return _type == &T::kRecordType ? static_cast<const T*>(_object.get()) : nullptr;
  }
  // Null unless it is one.
  std::shared_ptr<RoomMessageBase> AsRoomMessage() const;

 private:
  const RecordType* _type = nullptr;
  std::shared_ptr<void> _object;
  RoomMessageBase* _roomMessage = nullptr;
};

}  // namespace velmor
