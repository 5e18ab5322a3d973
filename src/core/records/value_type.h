// The run-time description of every type that a record can hold. Descriptions are constant data; the codecs walk them
// and are compiled once, however many records there are. Game code declares records through record.h and rarely needs
// anything from here but `ValueRef`.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace velmor {

class EnumTable;
class Json;
struct JsonReadSettings;
struct JsonWriteSettings;
struct RecordType;
struct ValueType;

namespace Protobuf {
class Reader;
class Writer;
}  // namespace Protobuf

using Bytes = std::vector<uint8_t>;

// Data that does not fit its record, or a record that cannot be written. The text says what and where.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ValueKind : uint8_t {
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Enum,
  String,
  Bytes,
  DateTime,
  TimeSpan,
  Json,
  Custom,
  Record,
  Optional,
  Pointer,
  List,
  Map,
};

template <class T>
constexpr const ValueType& TypeOf();

[[noreturn]] void ThrowTypeMismatch(const ValueType& held, const ValueType& wanted);

// A value of any described type, not owned. `ValueOf` makes one.
struct ConstValueRef {
  const ValueType* Type = nullptr;
  const void* Data = nullptr;

  explicit operator bool() const { return Data != nullptr; }

  template <class T>
  bool Is() const {
    return Type == &TypeOf<T>();
  }
  // Throws unless the value is exactly a T.
  template <class T>
  const T& As() const {
    if (!Is<T>()) ThrowTypeMismatch(*Type, TypeOf<T>());
    return *static_cast<const T*>(Data);
  }
};

struct ValueRef {
  const ValueType* Type = nullptr;
  void* Data = nullptr;

  explicit operator bool() const { return Data != nullptr; }
  operator ConstValueRef() const { return {Type, Data}; }

  template <class T>
  bool Is() const {
    return Type == &TypeOf<T>();
  }
  template <class T>
  T& As() const {
    return const_cast<T&>(ConstValueRef(*this).As<T>());
  }
};

// What a `Converter` supplies. Each function may be null.
struct Conversion {
  void (*ToJson)(const void* value, Json& json, const JsonWriteSettings& settings) = nullptr;
  void (*FromJson)(const Json& json, void* value, const JsonReadSettings& settings) = nullptr;
  void (*FromText)(std::string_view text, void* value) = nullptr;
  // The fields of the message that stands for the value on the wire.
  void (*WriteMessage)(const void* value, Protobuf::Writer& writer) = nullptr;
  void (*ReadMessage)(Protobuf::Reader& reader, void* value) = nullptr;
};

// For std::optional and the smart pointers.
struct HolderOps {
  // The held value under its actual type; empty when there is none.
  ConstValueRef (*Get)(const void* holder);
  // Optionals only: replaces the content with a new value.
  void* (*Emplace)(void* holder) = nullptr;
  // Pointers only: takes over an object made with `new`, given as a pointer to the element type.
  void (*Adopt)(void* holder, void* element) = nullptr;
  // Others may be relying on the element, so reading must not change it in place.
  bool IsShared = false;
};

struct ListOps {
  struct View {
    const void* Data;
    size_t Count;
  };
  View (*Items)(const void* list);
  // Null for a std::array.
  void* (*Append)(void* list) = nullptr;
};

struct MapOps {
  using Visitor = void (*)(void* context, const void* key, const void* value);
  size_t (*Count)(const void* map);
  void (*ForEach)(const void* map, Visitor visit, void* context);
  const void* (*Find)(const void* map, const void* key);
  // The value under `key`, added when missing.
  void* (*Insert)(void* map, const void* key, bool& isNew);
  // Moves `value` in under a new key. False when the key is taken.
  bool (*Add)(void* map, const void* key, void* value);
};

struct ValueType {
  ValueKind Kind;
  uint32_t Size;
  // Null for an abstract record.
  void (*Construct)(void* memory) = nullptr;
  void (*Destruct)(void* value) = nullptr;
  // Null for the types that are copied and compared part by part.
  void (*Assign)(void* to, const void* from) = nullptr;
  bool (*Equal)(const void* a, const void* b) = nullptr;

  // What a holder, list or map contains; the underlying integer of an enum.
  const ValueType* Element = nullptr;
  const ValueType* Key = nullptr;
  const EnumTable& (*Enum)() = nullptr;
  const HolderOps* Holder = nullptr;
  const ListOps* List = nullptr;
  const MapOps* Map = nullptr;
  const Conversion* Converter = nullptr;
  // Set for the members of a tracked container; the tracking layer defines it.
  const struct TrackableOps* Trackable = nullptr;

  // Only when Kind is Record.
  const RecordType& AsRecord() const;
};

enum FieldFlag : uint8_t {
  kFieldDefault = 1 << 0,
  kFieldNoJson = 1 << 1,
  kFieldNoWire = 1 << 2,
  kFieldRaiseOnly = 1 << 3,
  kFieldAllowsMinusOne = 1 << 4,
  // Its reference must name a row: 0 is not allowed either.
  kFieldRefRequired = 1 << 5,
  // Holds goods whose links the content check follows.
  kFieldVerification = 1 << 6,
};

struct Field {
  std::string_view Name;
  const ValueType* Type;
  uint32_t Offset;
  // In a record's own table 0 means "the next one"; `RecordType::Fields` has the real numbers.
  uint16_t WireNumber = 0;
  uint8_t Flags = 0;
  const Conversion* Converter = nullptr;
  // The partial table that supplies this field, if any.
  std::string_view PartialTableName;
  // The row type whose ids this field holds, if any.
  std::string_view RefersTo;
  // On the `Id` of a table's rows: the id category of that table. 0 elsewhere.
  int EidCategory = 0;

  bool Has(FieldFlag flag) const { return (Flags & flag) != 0; }
  ValueRef In(void* record) const { return {Type, static_cast<std::byte*>(record) + Offset}; }
  ConstValueRef In(const void* record) const { return {Type, static_cast<const std::byte*>(record) + Offset}; }
};

struct Subtype {
  const RecordType* Type;
  // The field under which the sub-type's own members travel; 0 when it never does.
  uint16_t WireNumber = 0;
};

struct RecordType : ValueType {
  std::string_view Name;
  // The namespace of its full name: "velmor", or the `kRecordNamespace` that the record or a base declares.
  std::string_view Namespace;
  // What builds before that declaration wrote in its place, and a "$type" may still name. Empty when none.
  std::string_view FormerNamespace;
  std::span<const Field> OwnFields;
  const RecordType* Base = nullptr;
  size_t (*BaseOffset)() = nullptr;
  // The closed list of classes that a slot of this type may hold. Set only on the class that declares the list.
  const std::span<const Subtype>* Subtypes = nullptr;

  // Tables derived from this one at first use.
  mutable std::atomic<const void*> LayoutCache = nullptr;
  mutable std::atomic<const void*> WireCache = nullptr;

  // The namespace, a point and the name: what "$type" writes, the message ids hash and a change set prints.
  std::string FullName() const;
  // Whether a dotted "$type" may name this record's namespace so.
  bool IsNamespace(std::string_view space) const {
    return space == Namespace || (!FormerNamespace.empty() && space == FormerNamespace);
  }

  // All fields, those of the bases first, with offsets from the start of this record.
  std::span<const Field> Fields() const;
  // Matches exactly, then ignoring case. Null when there is no such field.
  const Field* FindField(std::string_view name) const;
  // A record as its constructor leaves it, for the declared defaults. Null when no field has one.
  const void* Prototype() const;
  // True for the type itself too.
  bool DerivesFrom(const RecordType& base) const;
  // Where the `base` part lies within this record.
  size_t OffsetOfBase(const RecordType& base) const;
  // The nearest class, going up from this one, that declares a list of sub-types.
  const RecordType* SubtypeRoot() const;
  // The wire number that the list gives this type, or 0.
  uint16_t EnvelopeNumber() const;
  // This type or one of its listed sub-types, by simple name. Null when there is none.
  const RecordType* FindSubtype(std::string_view name) const;
};

inline const RecordType& ValueType::AsRecord() const { return static_cast<const RecordType&>(*this); }

}  // namespace velmor
