/*
 * Decodes one protobuf body into a value described at run time, adding to what the target already
 * holds. ReadBody picks the form of the body by type; from there NextField and ReadField
 * alternate, and nested messages come back to them through ReadMessage. NextField leaves the wire
 * type for the next read to check, while _end marks where the current message stops and _depth how
 * far it is nested. After an exception these two are not restored and the target keeps what was
 * read so far, so neither the Reader nor the target is fit for further use.
 */
#include "core/records/wire/wire_reader.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <bit>

#include "core/log.h"
#include "core/records/integers.h"
#include "core/records/protobuf.h"
#include "core/records/reflection.h"
#include "core/records/scratch_value.h"
#include "core/records/wire/wire_time.h"
#include "core/text/utf.h"

namespace velmor::Protobuf {
namespace {

using describe::Cast;
using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

constexpr Logger kLog("Protobuf");

// How the elements of a packed list of this kind are encoded; Delimited for the kinds that cannot be packed.
WireType PackedWireType(ValueKind kind) {
  if (IsIntegerKind(kind)) return WireType::Varint;
  return kind == ValueKind::Float    ? WireType::Fixed32
         : kind == ValueKind::Double ? WireType::Fixed64
                                     : WireType::Delimited;
}

void AssignText(std::string& text, std::span<const uint8_t> bytes) {
  text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Pure ASCII is valid UTF-8 already, so only text with a higher byte pays for the conversion.
  if (std::ranges::any_of(bytes, [](uint8_t byte) { return byte >= 0x80; })) text = ToValidUtf8(text);
}

}  // namespace

void Read(std::span<const uint8_t> body, ValueRef target) {
  // The stream counts its size and positions in int.
  if (!std::in_range<int>(body.size())) throw SerializationError("The message is too large.");
  CodedInputStream stream(body.data(), static_cast<int>(body.size()));
  Reader(stream, body).ReadBody(target);
}

// The order of the cases matters. A pointer into an envelope hierarchy must be caught before the
// general holder case, because its object can be chosen only once the body names a class. Whatever
// is neither a record nor has a message of its own travels as field 1 of a wrapper message, and a
// list repeats that field for its items.
void Reader::ReadBody(ValueRef target) {
  const ValueType& type = *target.Type;
  if (type.Kind == ValueKind::Record) return ReadRecord(target);
  if (type.Converter && type.Converter->ReadMessage) return type.Converter->ReadMessage(*this, target.Data);
  if (type.Kind == ValueKind::Pointer) {
    if (const RecordType* root = PlanOf(type.Element->AsRecord()).Root) return ReadEnvelope(*root, target);
  }
  if (type.Holder) return ReadBody(HeldForWriting(target));
  while (const uint32_t number = NextField()) number == 1 ? ReadField(target) : SkipField();
}

[[gnu::always_inline]] uint32_t Reader::NextField() {
  if (IsAtEnd()) return 0;
  const uint64_t key = ReadVarint();
  // The low three bits are the wire type and the rest the number: key 18 is field 2, Delimited. A
  // key below 8 would mean field 0, which is kept free to signal the end of the message.
  if (key < 8 || key > UINT32_MAX) Fail("A field has an invalid number");
  _wireType = static_cast<WireType>(key & 7);
  return _number = static_cast<uint32_t>(key >> 3);
}

void Reader::ReadField(ValueRef target) {
  switch (target.Type->Kind) {
    case ValueKind::Float:
      Cast<float>(target.Data) = ReadReal<float>();
      return;
    case ValueKind::Double:
      Cast<double>(target.Data) = ReadReal<double>();
      return;
    case ValueKind::String:
      return AssignText(Cast<std::string>(target.Data), ReadBytes());
    case ValueKind::Bytes: {
      const std::span<const uint8_t> bytes = ReadBytes();
      Cast<Bytes>(target.Data).insert(Cast<Bytes>(target.Data).end(), bytes.begin(), bytes.end());
      return;
    }
    case ValueKind::DateTime:
      return StoreTime(ReadTime().ToDateTime(), target);
    case ValueKind::TimeSpan:
      return StoreTime(ReadTime().ToTimeSpan(), target);
    case ValueKind::Json:
    case ValueKind::Custom:
      // Without this check ReadBody would find no reader either, look for field 1 and come back
      // here with the same value.
      if (!target.Type->Converter || !target.Type->Converter->ReadMessage) Fail("The value has no wire form");
      [[fallthrough]];
    case ValueKind::Pointer:
      return ReadMessage([&] { ReadBody(target); });
    case ValueKind::Record:
      return ReadMessage([&] { ReadRecord(target); });
    case ValueKind::Optional:
      // An optional adds no message layer: its content is read from this same field.
      return ReadField(HeldForWriting(target));
    case ValueKind::List:
      return ReadListItem(target);
    case ValueKind::Map:
      return ReadMessage([&] { ReadMapEntry(target); });
    default:
      return ReadInteger(target);
  }
}

void Reader::SkipField() {
  switch (_wireType) {
    case WireType::Varint:
      ReadVarint();
      return;
    case WireType::Fixed32:
    case WireType::Fixed64:
      ReadFixed(_wireType);
      return;
    case WireType::Delimited:
      ReadBytes();
      return;
    case WireType::GroupStart:
      // A group has no length, so its end is found only by skipping the fields inside it, further
      // groups included.
      return ReadGroup([&](uint32_t) { SkipField(); });
    default:
      Fail("A field has an invalid wire type");
  }
}

void Reader::Fail(std::string_view problem) const {
  throw SerializationError(fmt::format("{}, at byte {}.", problem, _stream.CurrentPosition()));
}

void Reader::ReadRecord(ValueRef record) {
  const WirePlan& plan = PlanOf(record.Type->AsRecord());
  // Even a record of fixed class takes this way, since its own fields lie one message deeper than
  // the root's.
  if (plan.Root) return ReadEnvelope(*plan.Root, record);
  ReadFields(plan.Outer, record.Data);
}

// `target` is a record of the hierarchy, or a pointer that gets whichever class the body names.
void Reader::ReadEnvelope(const RecordType& root, ValueRef target) {
  const bool isPointer = target.Type->Kind == ValueKind::Pointer;
  ValueRef current = target;
  // An empty pointer stays empty until a field shows which class is needed.
  if (isPointer) current = target.Type->Holder->Get(target.Data) ? HeldForWriting(target) : ValueRef{};

  const WireMessage& rootMessage = PlanOf(root).Outer;
  while (const uint32_t number = NextField()) {
    if (rootMessage.Find(number)) {
      if (!current) current = HeldForWriting(target);
      // The number is looked up again in the plan of the class actually held, where the root's
      // part may lie at a different offset.
      const WireMessage& outer = PlanOf(current.Type->AsRecord()).Outer;
      ReadMember(outer, *outer.Find(number), current.Data);
      continue;
    }
    const auto subtype = std::ranges::find(*root.Subtypes, number, &Subtype::WireNumber);
    if (subtype == root.Subtypes->end()) {
      SkipField();
      continue;
    }
    // A repeated field of the same sub-type goes on filling the same object.
    if (current.Type != subtype->Type) current = BecomeSubtype(target, current, *subtype->Type);
    ReadMessage([&] { ReadFields(PlanOf(*subtype->Type).Inner, current.Data); });
  }
  // A body without any known field still yields an object, which keeps it apart from a null
  // pointer.
  if (!current) HeldForWriting(target);
}

// Replaces what a pointer holds by a new sub-type, carrying over the fields that came before it.
ValueRef Reader::BecomeSubtype(ValueRef target, ValueRef current, const RecordType& subtype) {
  // A record held in place cannot change its class. A pointer may only move further down one line
  // of descent, so the fields of two sibling sub-types in one body are an error.
  const bool fits = target.Type->Kind == ValueKind::Pointer && subtype.DerivesFrom(target.Type->Element->AsRecord()) &&
                    (!current || subtype.DerivesFrom(current.Type->AsRecord()));
  if (!fits) Fail(fmt::format("Unexpected sub-type: {}", subtype.Name));
  if (!current) return EmplaceRecord(target, subtype);

  // The earlier value is set aside before the pointer gets its new object; after that only the
  // type in `current` is used. The copy fills just the base part, so the sub-type's own members
  // stay as constructed.
  const AnyValue earlier(current);
  const ValueRef record = EmplaceRecord(target, subtype);
  CopyValue({current.Type, static_cast<std::byte*>(record.Data) + subtype.OffsetOfBase(current.Type->AsRecord())},
            earlier.Get());
  return record;
}

void Reader::ReadFields(const WireMessage& message, void* record) {
  while (const uint32_t number = NextField()) {
    const WireField* field = message.Find(number);
    field ? ReadMember(message, *field, record) : SkipField();
  }
}

[[gnu::always_inline]] inline void Reader::ReadMember(const WireMessage& message, const WireField& field,
                                                      void* record) {
  const ValueRef value{field.Type, static_cast<std::byte*>(record) + field.Offset};
  // Each level puts its own name in front, so an error deep inside reads like "Outer.Items:
  // Inner.Count: ...".
  try {
    if (field.IsRaiseOnly) [[unlikely]] {
      // The number is read and checked as usual, then undone if lower: with 7 held, 5 leaves 7 and
      // 9 gives 9.
      const int64_t held = LoadInteger(value);
      ReadInteger(value);
      if (LoadInteger(value) < held) static_cast<void>(StoreInteger(value, held));
    } else if (field.Kind == ValueKind::Int32) {
      // Most fields are plain ints.
      Expect(WireType::Varint);
      // Protobuf sends a negative int32 sign-extended to 64 bits, so the cast brings -1 back as
      // -1. 4294967295 is not taken for -1 but refused.
      const auto number = static_cast<int64_t>(ReadVarint());
      if (!std::in_range<int32_t>(number)) FailInteger(number, *field.Type);
      Cast<int32_t>(value.Data) = static_cast<int32_t>(number);
    } else {
      ReadField(value);
    }
  } catch (const SerializationError& error) {
    RethrowIn(message, field, error);
  }
}

[[gnu::always_inline]] inline void Reader::ReadInteger(ValueRef target) {
  Expect(WireType::Varint);
  auto number = static_cast<int64_t>(ReadVarint());
  if (target.Type->Kind == ValueKind::Enum) {
    const EnumTable& table = target.Type->Enum();
    // Flags may be combined, so only plain enums must match a defined value.
    if (!table.IsFlags() && !table.IsDefined(number)) FailInteger(number, *target.Type);
    // Thirty-two flags may also arrive as an unsigned number.
    if (StorageKind(*target.Type) == ValueKind::Int32 && std::in_range<uint32_t>(number)) {
      // The top flag alone, 2147483648, becomes -2147483648, the same bits in a form that fits an
      // Int32.
      number = static_cast<int32_t>(number);
    }
  }
  if (!StoreInteger(target, number)) FailInteger(number, *target.Type);
}

void Reader::FailInteger(int64_t number, const ValueType& type) const {
  Fail(fmt::format("{} is not a value of {}", number, TypeName(type)));
}

template <class Real>
Real Reader::ReadReal() {
  if constexpr (std::same_as<Real, float>) {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadFixed(WireType::Fixed32)));
  } else {
    return std::bit_cast<double>(ReadFixed(WireType::Fixed64));
  }
}

// Accepts three forms: bare ticks in eight bytes, a group, or a nested message. Fields that are
// absent keep the defaults of WireTime.
WireTime Reader::ReadTime() {
  WireTime time;
  if (_wireType == WireType::Fixed64) {
    time = {static_cast<int64_t>(ReadFixed(WireType::Fixed64)), WireTime::kTicks};
  } else if (_wireType == WireType::GroupStart) {
    ReadGroup([&](uint32_t number) { ReadTimeField(number, time); });
  } else {
    ReadMessage([&] {
      while (const uint32_t number = NextField()) ReadTimeField(number, time);
    });
  }
  return time;
}

void Reader::ReadTimeField(uint32_t number, WireTime& time) {
  // Skipped before the type check, so an unknown field may have any valid wire type.
  if (number > WireTime::kKindField) return SkipField();
  Expect(WireType::Varint);
  const uint64_t value = ReadVarint();
  // ZigZag puts the sign in the lowest bit: 1 stands for -1, 2 for 1 and 3 for -2.
  if (number == WireTime::kValueField) time.Value = WireFormatLite::ZigZagDecode64(value);
  if (number == WireTime::kScaleField) time.Unit = value;
  if (number == WireTime::kKindField) time.Kind = value;
}

template <class Time>
void Reader::StoreTime(const std::optional<Time>& time, ValueRef target) const {
  // Unit and kind are stored unchecked while reading; an unusable combination shows only here, as
  // an empty result of the conversion.
  if (!time) Fail("A time has an unknown scale or kind, or is out of range");
  Cast<Time>(target.Data) = *time;
}

void Reader::ReadListItem(ValueRef list) {
  const auto append = list.Type->List->Append;
  if (!append) Fail("A fixed array has no wire form");
  const ValueType* element = list.Type->Element;
  const WireType packed = PackedWireType(element->Kind);
  // Numbers are accepted packed or one per field, whichever the sender chose. For kinds that
  // cannot be packed, a Delimited field is always a single item.
  if (_wireType != WireType::Delimited || packed == WireType::Delimited) return ReadField({element, append(list.Data)});
  ReadMessage([&] {
    // Packed items have no keys, so the wire type that NextField would have set is put in by hand.
    // It holds for the whole run, as reading a number does not change it: the bytes 03 8E 02 give
    // 3 and 270.
    _wireType = packed;
    while (!IsAtEnd()) ReadField({element, append(list.Data)});
  });
}

void Reader::ReadMapEntry(ValueRef map) {
  // Key and value are gathered apart from the map because they may arrive in either order, and the
  // entry can be added only when both are known.
  const ScratchValue key(*map.Type->Key);
  const ScratchValue value(*map.Type->Element);
  bool hasKey = false;
  bool hasValue = false;
  while (const uint32_t number = NextField()) {
    hasKey |= number == 1;
    hasValue |= number == 2;
    number <= 2 ? ReadField(number == 1 ? key.Get() : value.Get()) : SkipField();
  }
  // A missing key of another kind counts as its default, such as 0, which protobuf writers may
  // leave out.
  if (!hasKey && map.Type->Key->Kind == ValueKind::String) Fail("An entry has no key");
  // A key that maps to no record is as good as no entry.
  if (!hasValue && map.Type->Element->Kind == ValueKind::Record) {
    return kLog.Warn("Dropped the entry {}, which has no {}", ValueToString(key.Get()), TypeName(*map.Type->Element));
  }
  // This also refuses a key that the map held before reading began.
  if (!map.Type->Map->Add(map.Data, key.Data(), value.Data())) {
    Fail(fmt::format("The key {} occurs twice", ValueToString(key.Get())));
  }
}

template <class OnField>
void Reader::ReadGroup(OnField readField) {
  if (++_depth > kMaxDepth) Fail("The message is nested too deeply");
  // Reading the fields inside overwrites _number, so the group's own number is kept for matching
  // its end. An end with another number goes to `readField`, which rejects it as a wrong wire
  // type.
  const uint32_t group = _number;
  for (;;) {
    const uint32_t number = NextField();
    if (number == 0) Fail("A group is not closed");
    if (_wireType == WireType::GroupEnd && number == group) break;
    readField(number);
  }
  --_depth;
}

[[gnu::always_inline]] inline uint64_t Reader::ReadVarint() {
  uint64_t value = 0;
  if (!_stream.ReadVarint64(&value)) Fail("A number is malformed or cut short");
  return value;
}

uint64_t Reader::ReadFixed(WireType type) {
  Expect(type);
  uint32_t narrow = 0;
  uint64_t wide = 0;
  const bool isRead =
      type == WireType::Fixed32 ? _stream.ReadLittleEndian32(&narrow) : _stream.ReadLittleEndian64(&wide);
  if (!isRead) Fail("A number is cut short");
  // Only one of the two was filled and the other is still 0.
  return narrow | wide;
}

[[gnu::always_inline]] inline int Reader::ReadLength() {
  Expect(WireType::Delimited);
  const uint64_t length = ReadVarint();
  // Must come before the cast, which could otherwise cut a huge length down to a plausible one. If
  // the length itself ran past the end, the difference is negative and every length fails.
  if (std::cmp_greater(length, _end - _stream.CurrentPosition())) Fail("A field is longer than its message");
  return static_cast<int>(length);
}

std::span<const uint8_t> Reader::ReadBytes() {
  const int length = ReadLength();
  // A view into the body, not a copy. The stream must have started at the first byte of `_body`
  // for its position to serve as an index.
  const std::span<const uint8_t> bytes(_body + _stream.CurrentPosition(), length);
  _stream.Skip(length);
  return bytes;
}

[[gnu::always_inline]] int Reader::EnterMessage() {
  if (++_depth > kMaxDepth) Fail("The message is nested too deeply");
  const int length = ReadLength();
  // The length was checked against the outer end, so the new end never lies beyond it. At position
  // 10 a length of 5 sets _end to 15, and the old end is returned for ReadMessage to put back.
  return std::exchange(_end, _stream.CurrentPosition() + length);
}

[[gnu::always_inline]] inline void Reader::Expect(WireType type) const {
  if (_wireType != type) Fail("The wire type does not fit the field");
}

// The stream knows only the end of the body, so a number that runs over the end of a nested message is caught here.
[[gnu::always_inline]] inline bool Reader::IsAtEnd() const {
  const int position = _stream.CurrentPosition();
  if (position > _end) Fail("A field runs over the end of its message");
  return position == _end;
}

}  // namespace velmor::Protobuf
