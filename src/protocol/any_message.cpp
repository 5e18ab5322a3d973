/*
 * Holds one message behind a type pointer and a type-erased shared pointer, filled from a room
 * message or from a packet body. `_object` owns the message and points at the data that `_type`
 * describes, so the two must be set together; `_roomMessage` is a view into the same object.
 */
#include "protocol/any_message.h"

#include "core/records/protobuf.h"
#include "core/records/reflection.h"
#include "protocol/catalogue.h"
#include "protocol/room/room_messages.h"

namespace velmor {

AnyMessage::AnyMessage(std::shared_ptr<RoomMessageBase> message) : _roomMessage(message.get()) {
  if (!message) return;
  const ValueRef value = ValueOf(*message);
  _type = &value.Type->AsRecord();
  // Shares ownership with `message` but points at the data of its exact class, which is what `As`
  // casts back to.
  _object = std::shared_ptr<void>(std::move(message), value.Data);
}

AnyMessage AnyMessage::Decode(const RecordType& type, std::span<const uint8_t> body) {
  if (type.DerivesFrom(RoomMessageBase::kRecordType)) {
    std::shared_ptr<RoomMessageBase> message;
    Protobuf::Read(body, ValueOf(message));
    const bool namesItsClass = message && ValueOf(*message).Type != &RoomMessageBase::kRecordType;
    // A body that names no class leaves null or the bare base, so it is read again into a new
    // record of `type`.
    if (!namesItsClass) Protobuf::Read(body, EmplaceRecord(ValueOf(message), type));
    return message;
  }
  const auto value = std::make_shared<AnyValue>(type);
  Protobuf::Read(body, value->Get());
  AnyMessage message;
  message._type = &type;
  // Keeps the whole `AnyValue` alive while pointing at the record inside it.
  message._object = std::shared_ptr<void>(value, value->Get().Data);
  return message;
}

void AnyMessage::Encode(Bytes& out) const {
  if (!_type) throw SerializationError("There is no message to write.");
  Protobuf::Write(Value(), out);
}

int AnyMessage::Id() const { return _type ? MessageCatalogue().GetAlias(*_type) : 0; }

std::shared_ptr<RoomMessageBase> AnyMessage::AsRoomMessage() const {
  // Shares ownership through `_object`, so the result stays valid after this `AnyMessage` has
  // gone.
  return _roomMessage ? std::shared_ptr<RoomMessageBase>(_object, _roomMessage) : nullptr;
}

}  // namespace velmor
