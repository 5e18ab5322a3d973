/*
 * Serialises a described value into one protobuf body, in a single forward pass over a growing
 * buffer. `WriteBody` decides how a value fills a whole message and `WriteField` how it sits under
 * a number; they call each other as values nest. The primitive writes reserve space, put their
 * bytes down and move `_cursor` on, while a nested message gets its length when it ends. Growing
 * replaces the buffer, so a position that must outlast a write is kept as an offset from `_begin`.
 */
#include "core/records/wire/wire_writer.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>

#include "core/records/integers.h"
#include "core/records/protobuf.h"
#include "core/records/reflection.h"
#include "core/records/wire/wire_time.h"

namespace velmor::Protobuf {
namespace {

using describe::Cast;
using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedOutputStream;

// A 32-bit varint key takes at most 5 bytes and a 64-bit varint at most 10, which also covers the
// fixed-size reals.
constexpr size_t kMaxKeyAndNumberSize = 5 + 10;

[[noreturn]] void FailUnexpectedSubtype(const ValueType& type) {
  throw SerializationError(fmt::format("Unexpected sub-type: {}.", TypeName(type)));
}

}  // namespace

// Appends to `out` after the whole body has been built, so a value that fails to serialise leaves
// `out` as it was.
void Write(ConstValueRef value, Bytes& out) {
  Writer writer;
  writer.WriteBody(value);
  out.insert(out.end(), writer.Written().begin(), writer.Written().end());
}

void Writer::WriteBody(ConstValueRef value) {
  if (value.Type->Kind == ValueKind::Record) return WriteRecord(value);
  if (value.Type->Converter && value.Type->Converter->WriteMessage) {
    return value.Type->Converter->WriteMessage(value.Data, *this);
  }
  // A value with no message of its own is wrapped as field 1, written even when it is zero.
  if (!value.Type->Holder) return WriteField(1, value, Presence::Always);

  const ConstValueRef held = value.Type->Holder->Get(value.Data);
  if (!held) return;
  // A held object of another type than the declared one needs an envelope number, or a reader
  // could not tell which type it was.
  if (held.Type != value.Type->Element && PlanOf(held.Type->AsRecord()).EnvelopeNumber == 0) {
    FailUnexpectedSubtype(*held.Type);
  }
  WriteBody(held);
}

void Writer::WriteField(uint32_t number, ConstValueRef value, Presence presence) {
  switch (value.Type->Kind) {
    case ValueKind::Float:
      return WriteReal(number, Cast<float>(value.Data), presence);
    case ValueKind::Double:
      return WriteReal(number, Cast<double>(value.Data), presence);
    case ValueKind::Enum:
      return WriteEnum(number, value, presence);
    case ValueKind::String:
      return WriteBytes(number, std::as_bytes(std::span(Cast<std::string>(value.Data))), presence);
    case ValueKind::Bytes:
      return WriteBytes(number, std::as_bytes(std::span(Cast<Bytes>(value.Data))), presence);
    case ValueKind::DateTime:
      return WriteTime(number, WireTime::From(Cast<DateTime>(value.Data)));
    case ValueKind::TimeSpan:
      if (presence == Presence::UnlessDefault && Cast<TimeSpan>(value.Data).Ticks == 0) return;
      return WriteTime(number, WireTime::From(Cast<TimeSpan>(value.Data)));
    case ValueKind::Json:
    case ValueKind::Custom:
      // Checked here because `WriteBody`, given neither converter nor holder, would call
      // `WriteField` again and nest until the depth limit threw.
      if (!value.Type->Converter || !value.Type->Converter->WriteMessage) {
        throw SerializationError("The value has no wire form.");
      }
      return WriteMessage(number, [&] { WriteBody(value); });
    case ValueKind::Record:
      return WriteMessage(number, [&] { WriteRecord(value); });
    case ValueKind::Optional:
    case ValueKind::Pointer:
      return WriteHolder(number, value);
    case ValueKind::List: {
      const ListItems items(value);
      // Default elements are written too, since leaving out a zero would shorten the list and
      // shift the items after it.
      for (size_t i = 0; i < items.Count(); ++i) WriteField(number, items[i], Presence::Always);
      return;
    }
    case ValueKind::Map:
      return WriteMap(number, value);
    default:
      return WriteVarint(number, LoadInteger(value), presence);
  }
}

// With an envelope, the inner fields go into a nested message under its number and the outer
// fields follow beside it. Both sets of offsets count from the same `record.Data`.
void Writer::WriteRecord(ConstValueRef record) {
  const WirePlan& plan = PlanOf(record.Type->AsRecord());
  if (plan.EnvelopeNumber != 0) {
    WriteMessage(plan.EnvelopeNumber, [&] { WriteFields(plan.Inner, record.Data); });
  } else if (plan.Root && plan.Root != record.Type) {
    FailUnexpectedSubtype(*record.Type);
  }
  WriteFields(plan.Outer, record.Data);
}

void Writer::WriteFields(const WireMessage& message, const void* record) {
  for (const WireField& field : message.Fields) {
    const void* value = static_cast<const std::byte*>(record) + field.Offset;
    // Most fields are plain ints.
    if (field.Kind == ValueKind::Int32) {
      // Widening to 64 bits extends the sign, so -1 takes ten bytes, as protobuf's int32 requires.
      WriteVarint(field.Number, Cast<int32_t>(value), Presence::UnlessDefault);
      continue;
    }
    try {
      WriteField(field.Number, {field.Type, value});
    } catch (const SerializationError& error) {
      RethrowIn(message, field, error);
    }
  }
}

void Writer::WriteEnum(uint32_t number, ConstValueRef value, Presence presence) {
  const int64_t member = LoadInteger(value);
  // Zero is left out before the table is consulted, so a default passes even when the enum defines
  // no member for it.
  if (member == 0 && presence == Presence::UnlessDefault) return;
  const EnumTable& table = value.Type->Enum();
  if (!table.IsFlags() && !table.IsDefined(member)) {
    throw SerializationError(fmt::format("{} is not a value of {}.", member, table.Name()));
  }
  WriteVarint(number, member, Presence::Always);
}

void Writer::WriteHolder(uint32_t number, ConstValueRef holder) {
  const ConstValueRef held = holder.Type->Holder->Get(holder.Data);
  if (!held) return;
  // A present optional is written even when it holds zero, which keeps it distinct from an empty
  // one.
  if (holder.Type->Kind == ValueKind::Optional) return WriteField(number, held, Presence::Always);
  // Passes the holder rather than the held object, so that `WriteBody` can compare the held type
  // with the declared one.
  WriteMessage(number, [&] { WriteBody(holder); });
}

void Writer::WriteMap(uint32_t number, ConstValueRef map) {
  ForEachEntry(map, [&](ConstValueRef key, ConstValueRef value) {
    WriteMessage(number, [&] {
      WriteField(1, key, Presence::Always);
      WriteField(2, value, Presence::Always);
    });
  });
}

void Writer::WriteTime(uint32_t number, const WireTime& time) {
  WriteMessage(number, [&] {
    // Zigzag keeps small negative counts short: -1 becomes 1 and 3 becomes 6. A zero span leaves
    // both fields out, giving a message of length 0.
    WriteVarint(WireTime::kValueField, WireFormatLite::ZigZagEncode64(time.Value), Presence::UnlessDefault);
    WriteVarint(WireTime::kScaleField, time.Unit, Presence::UnlessDefault);
  });
}

[[gnu::always_inline]] inline void Writer::WriteVarint(uint32_t number, uint64_t value, Presence presence) {
  if (value == 0 && presence == Presence::UnlessDefault) return;
  _cursor = CodedOutputStream::WriteVarint64ToArray(value, WriteKey(number, WireType::Varint));
}

template <class Real>
void Writer::WriteReal(uint32_t number, Real value, Presence presence) {
  // Negative zero compares equal to zero, so it is left out as well.
  if (value == 0 && presence == Presence::UnlessDefault) return;
  if constexpr (std::same_as<Real, float>) {
    _cursor = WireFormatLite::WriteFloatNoTagToArray(value, WriteKey(number, WireType::Fixed32));
  } else {
    _cursor = WireFormatLite::WriteDoubleNoTagToArray(value, WriteKey(number, WireType::Fixed64));
  }
}

void Writer::WriteBytes(uint32_t number, std::span<const std::byte> bytes, Presence presence) {
  if (bytes.empty() && presence == Presence::UnlessDefault) return;
  _cursor = CodedOutputStream::WriteVarint64ToArray(bytes.size(), WriteKey(number, WireType::Delimited, bytes.size()));
  // An empty span may have a null pointer, which `memcpy` must not be given even for zero bytes.
  if (!bytes.empty()) std::memcpy(_cursor, bytes.data(), bytes.size());
  _cursor += bytes.size();
}

// Returns the place after the key but leaves `_cursor` alone; the caller must set it once the
// number is written. Field 1 as a varint gives the key 8.
[[gnu::always_inline]] inline uint8_t* Writer::WriteKey(uint32_t number, WireType type, size_t extra) {
  Reserve(kMaxKeyAndNumberSize + extra);
  return CodedOutputStream::WriteVarint32ToArray(number << 3 | static_cast<uint32_t>(type), _cursor);
}

// One byte is left for the length. The few messages that need more are moved along when they end, which is far cheaper
// than measuring every message first.
[[gnu::always_inline]] size_t Writer::BeginMessage(uint32_t number) {
  if (++_depth > kMaxDepth) throw SerializationError("The message is nested too deeply.");
  _cursor = WriteKey(number, WireType::Delimited) + 1;
  return _cursor - _begin;
}

// Messages end innermost first, so moving this body leaves the starts of the enclosing ones valid.
// A body of 200 bytes needs a two-byte length: it moves along by one, and the length fills the
// byte left free and the next.
[[gnu::always_inline]] void Writer::EndMessage(size_t start) {
  --_depth;
  const size_t length = _cursor - _begin - start;
  if (length >= 0x80) [[unlikely]] {
    const size_t extra = CodedOutputStream::VarintSize64(length) - 1;
    // May replace the buffer, so the addresses below are worked out from `_begin` afterwards.
    Reserve(extra);
    std::memmove(_begin + start + extra, _begin + start, length);
    _cursor += extra;
  }
  CodedOutputStream::WriteVarint64ToArray(length, _begin + start - 1);
}

[[gnu::always_inline]] inline void Writer::Reserve(size_t size) {
  if (size > static_cast<size_t>(_end - _cursor)) [[unlikely]]
    Grow(size);
}

void Writer::Grow(size_t size) {
  const size_t used = _cursor - _begin;
  // With 1020 bytes used and 15 asked for, this gives 4095. Room for `size` more is certain,
  // because the used part is counted four times.
  const size_t capacity = 4 * used + size;
  auto grown = std::make_unique_for_overwrite<uint8_t[]>(capacity);
  // Must come before the move below, which frees the old large buffer that `_begin` may point
  // into.
  std::memcpy(grown.get(), _begin, used);
  _large = std::move(grown);
  _begin = _large.get();
  _cursor = _begin + used;
  _end = _begin + capacity;
}

}  // namespace velmor::Protobuf
