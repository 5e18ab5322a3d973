// Declares a record: a plain struct with VELMOR_RECORD in it and one VELMOR_FIELDS table in a .cpp file. That table
// drives JSON, BSON, protobuf, comparison and access by name. docs/records.md shows every form.
#pragma once

#include <cstddef>

#include "core/records/enum_table.h"
#include "core/records/for_each_macro.h"
#include "core/records/ordered_map.h"
#include "core/records/type_of.h"

namespace velmor {

// Compares field by field, looking through pointers. Values of different types are unequal.
bool ValuesEqual(ConstValueRef a, ConstValueRef b);

namespace describe {

// The options that may follow a member's name in VELMOR_FIELDS.
struct FieldOptions {
  // The member's initialiser is its declared default: left out on writing JSON, restored when JSON does not mention it.
  static constexpr uint8_t kDefault = kFieldDefault;
  static constexpr uint8_t kNoJson = kFieldNoJson;
  // Takes no wire number.
  static constexpr uint8_t kNoWire = kFieldNoWire;
  // Copied, compared and found by name, but never written, read or reset.
  static constexpr uint8_t kTransient = kFieldNoJson | kFieldNoWire;
  // A value from the wire is stored only when it is greater than the one held.
  static constexpr uint8_t kRaiseOnly = kFieldRaiseOnly;

  // This field's wire number; the following fields count on from it.
  struct Wire {
    uint16_t Number;
  };
  // The name in documents and look-ups, when it is not the member's.
  struct Named {
    std::string_view Name;
  };
  // Supplied by the partial table of this name.
  struct Partial {
    std::string_view Name;
  };
  // Holds ids of rows of this type, for the content check. 0 stands for no row, unless the reference is required.
  struct Refers {
    std::string_view RowType;
    bool Required = false;
  };
  // The same, where -1 is allowed too.
  struct RefersOrMinusOne : Refers {};
  // Holds goods, or goods with weights, each of which names a row that must exist.
  struct Verification {};
  // On `Id`: the category of the table's ids, as the enum of categories or as its number.
  struct EidCategory {
    int Category;

    constexpr EidCategory(int category) : Category(category) {}
    template <class E>
      requires std::is_enum_v<E>
    constexpr EidCategory(E category) : Category(static_cast<int>(category)) {}
  };
  // A converter for this field alone.
  template <class Using>
  struct With {};

  template <class T, class... Options>
  static constexpr Field MakeField(std::string_view name, size_t offset, Options... options) {
    Field field{.Name = name, .Type = &TypeOf<T>(), .Offset = static_cast<uint32_t>(offset)};
    (Apply<T>(field, options), ...);
    return field;
  }

 private:
  template <class T, class Option>
  static constexpr void Apply(Field& field, Option option) {
    if constexpr (std::same_as<Option, Wire>) {
      field.WireNumber = option.Number;
    } else if constexpr (std::same_as<Option, Named>) {
      field.Name = option.Name;
    } else if constexpr (std::same_as<Option, Partial>) {
      field.PartialTableName = option.Name;
    } else if constexpr (std::derived_from<Option, Refers>) {
      field.RefersTo = option.RowType;
      if (std::same_as<Option, RefersOrMinusOne>) field.Flags |= kFieldAllowsMinusOne;
      if (option.Required) field.Flags |= kFieldRefRequired;
    } else if constexpr (std::same_as<Option, Verification>) {
      field.Flags |= kFieldVerification;
    } else if constexpr (std::same_as<Option, EidCategory>) {
      field.EidCategory = option.Category;
    } else {
      field.Flags |= option;
    }
  }

  template <class T, class Using>
  static constexpr void Apply(Field& field, With<Using>) {
    field.Converter = &kConversion<T, Using>;
  }
};

template <class Base = void>
using BaseOrVoid = Base;

template <class T>
size_t BaseOffset() {
  alignas(T) std::byte storage[sizeof(T)];
  return reinterpret_cast<std::byte*>(static_cast<T::RecordBase*>(reinterpret_cast<T*>(storage))) - storage;
}

// The macros end each table with one spare entry, since a table may be empty and an array may not.
template <class Entry, size_t N>
constexpr std::span<const Entry> WithoutSpare(const Entry (&entries)[N]) {
  return {entries, N - 1};
}

}  // namespace describe

// The namespace of a record's full name, as `static constexpr RecordNamespace kRecordNamespace` in the record or a base
// (a plain `std::string_view` will do). Without one it is "velmor". `Former` is the one that earlier builds wrote in
// its place, which a "$type" may still name.
struct RecordNamespace {
  std::string_view Name;
  std::string_view Former;

  constexpr RecordNamespace(std::string_view name, std::string_view former = {}) : Name(name), Former(former) {}
};

inline constexpr std::string_view kDefaultRecordNamespace = "velmor";

// What follows the comma of every "$type" written: the one program that holds all our records (docs/compatibility.md).
inline constexpr std::string_view kRecordModule = "velmor";

namespace describe {

template <class T>
constexpr RecordType MakeRecord(std::string_view name, std::span<const Field> fields) {
  const RecordType* base = nullptr;
  size_t (*baseOffset)() = nullptr;
  if constexpr (!std::is_void_v<typename T::RecordBase>) {
    base = &T::RecordBase::kRecordType;
    baseOffset = &BaseOffset<T>;
  }
  const std::span<const Subtype>* subtypes = nullptr;
  if constexpr (requires { requires std::same_as<typename T::RecordRoot, T>; }) {
    static_assert(std::has_virtual_destructor_v<T>, "A polymorphic record needs a virtual destructor");
    subtypes = &T::kSubtypes;
  }
  RecordNamespace space = kDefaultRecordNamespace;
  if constexpr (requires { T::kRecordNamespace; }) space = T::kRecordNamespace;
  return {Composite<T>(ValueKind::Record),
          name.substr(name.rfind(':') + 1),
          space.Name,
          space.Former,
          fields,
          base,
          baseOffset,
          subtypes};
}

}  // namespace describe
}  // namespace velmor

// In the public part of the struct: VELMOR_RECORD(Name), or VELMOR_RECORD(Name, Base) when it extends a record.
#define VELMOR_RECORD(Name, ...) VELMOR_RECORD_MEMBERS_(, Name, __VA_ARGS__)

// Instead of VELMOR_RECORD in a base class that is held through pointers. It needs a VELMOR_SUBTYPES list.
#define VELMOR_POLYMORPHIC_RECORD(Name, ...)                 \
  using RecordRoot = Name;                                   \
  static const ::velmor::Subtype kSubtypeEntries[];          \
  static const std::span<const ::velmor::Subtype> kSubtypes; \
  VELMOR_RECORD_MEMBERS_(virtual, Name, __VA_ARGS__)

// In a .cpp file: the record's own members in wire order, each as `Member` or `(Member, option...)`.
#define VELMOR_FIELDS(Name, ...)                                                                        \
  _Pragma("clang diagnostic push")                                                                      \
      _Pragma("clang diagnostic ignored \"-Winvalid-offsetof\"") struct Name::RecordFields              \
      : ::velmor::describe::FieldOptions {                                                              \
    static constexpr ::velmor::Field kFields[] = {VELMOR_FOR_EACH(VELMOR_FIELD_ENTRY_, __VA_ARGS__){}}; \
  };                                                                                                    \
  _Pragma("clang diagnostic pop") constinit const ::velmor::RecordType Name::kRecordType =              \
      ::velmor::describe::MakeRecord<RecordSelf>(#Name, ::velmor::describe::WithoutSpare(RecordFields::kFields))

// In a .cpp file: every class that a slot of this base may hold, each as `Class` or `(Class, wire number)`.
#define VELMOR_SUBTYPES(Name, ...)                                                                               \
  constexpr ::velmor::Subtype Name::kSubtypeEntries[] = {VELMOR_FOR_EACH(VELMOR_SUBTYPE_ENTRY_, __VA_ARGS__){}}; \
  constinit const std::span<const ::velmor::Subtype> Name::kSubtypes = ::velmor::describe::WithoutSpare(kSubtypeEntries)

#define VELMOR_RECORD_MEMBERS_(dispatch, Name, ...)                                                        \
  using RecordSelf = Name;                                                                                 \
  using RecordBase = ::velmor::describe::BaseOrVoid<__VA_ARGS__>;                                          \
  struct RecordFields;                                                                                     \
  static const ::velmor::RecordType kRecordType;                                                           \
  _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"") \
      dispatch ::velmor::ConstValueRef                                                                     \
      AsRecord() const {                                                                                   \
    return {&kRecordType, this};                                                                           \
  }                                                                                                        \
  _Pragma("clang diagnostic pop") [[maybe_unused]] friend bool operator==(const Name& a, const Name& b) {  \
    return ::velmor::ValuesEqual(a.AsRecord(), b.AsRecord());                                              \
  }                                                                                                        \
  static_assert(true)

#define VELMOR_FIELD_ENTRY_(entry) VELMOR_CALL_WITH(VELMOR_FIELD_, entry),
#define VELMOR_FIELD_(member, ...) \
  MakeField<decltype(RecordSelf::member)>(#member, offsetof(RecordSelf, member) __VA_OPT__(, ) __VA_ARGS__)
#define VELMOR_SUBTYPE_ENTRY_(entry) VELMOR_CALL_WITH(VELMOR_SUBTYPE_, entry),
#define VELMOR_SUBTYPE_(Class, ...) {&Class::kRecordType, __VA_ARGS__}
