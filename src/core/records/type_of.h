// Builds the `ValueType` of a C++ type at compile time; `TypeOf<T>()` is the way in. A type that is none of the
// standard forms takes part by specialising `Converter`.
#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "core/records/enum_table.h"
#include "core/records/json.h"
#include "core/records/value_type.h"
#include "core/time/date_time.h"

namespace velmor {

// Gives T a form of its own. A specialisation has any of
//   static Json ToJson(const T&);   static T FromJson(const Json&);   static T FromText(std::string_view);
template <class T>
struct Converter;

// Weekdays are written by name; their enum is declared with the dates, which know nothing of records.
VELMOR_ENUM_TABLE_(inline, DayOfWeek, false, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// RecordSelf must name T itself. A class that merely inherits it is not a record class, and
// without a Converter it stops at the static_assert in LeafKind.
template <class T>
concept RecordClass = std::same_as<typename T::RecordSelf, T>;

namespace describe {

template <class T>
const T& Cast(const void* value) {
  return *static_cast<const T*>(value);
}

template <class T>
T& Cast(void* value) {
  return *static_cast<T*>(value);
}

// The primary Converter is only declared, so sizeof works only for a specialisation. That must be
// defined before the concept is first asked about T, as the answer may not change later.
template <class T>
concept HasConverter = requires { sizeof(Converter<T>); };

// Using is separate from T, so one type can be given different converters. Functions that Using
// lacks are not set, and ParseInto tests for each before calling it.
template <class T, class Using>
inline constexpr Conversion kConversion = [] {
  Conversion conversion;
  if constexpr (requires { &Using::ToJson; }) {
    conversion.ToJson = [](const void* value, Json& json, const JsonWriteSettings&) {
      json = Using::ToJson(Cast<T>(value));
    };
  }
  if constexpr (requires { &Using::FromJson; }) {
    conversion.FromJson = [](const Json& json, void* value, const JsonReadSettings&) {
      Cast<T>(value) = Using::FromJson(json);
    };
  }
  if constexpr (requires { &Using::FromText; }) {
    conversion.FromText = [](std::string_view text, void* value) { Cast<T>(value) = Using::FromText(text); };
  }
  return conversion;
}();

// The base of every description here. A type that is not default constructible gets no Construct,
// and NewValue then throws instead of creating one.
template <class T>
constexpr ValueType Composite(ValueKind kind) {
  ValueType type{.Kind = kind, .Size = sizeof(T)};
  if constexpr (std::is_default_constructible_v<T>) {
    // The parentheses value-initialise: numbers and arrays of numbers start at zero, and resets
    // and default checks rely on that.
    type.Construct = [](void* memory) { ::new (memory) T(); };
    type.Destruct = [](void* value) { std::destroy_at(static_cast<T*>(value)); };
  }
  if constexpr (HasConverter<T>) type.Converter = &kConversion<T, Converter<T>>;
  return type;
}

// Adds Assign and Equal, with which CopyValue and ValuesEqual finish at once instead of descending
// by kind. T therefore needs both assignment and ==.
template <class T>
constexpr ValueType Leaf(ValueKind kind) {
  ValueType type = Composite<T>(kind);
  type.Assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
  type.Equal = [](const void* a, const void* b) -> bool { return Cast<T>(a) == Cast<T>(b); };
  return type;
}

template <class T>
constexpr ValueKind LeafKind() {
  using enum ValueKind;
  // Must come before the integral test, which bool passes as well.
  if constexpr (std::same_as<T, bool>) {
    return Bool;
  } else if constexpr (std::integral<T>) {
    // Relies on each unsigned kind directly following its signed one in ValueKind. For uint16_t
    // the size of 2 picks Int16, and adding 1 gives the unsigned kind beside it.
    constexpr ValueKind kSigned = sizeof(T) == 1 ? Int8 : sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64;
    return static_cast<ValueKind>(static_cast<int>(kSigned) + std::is_unsigned_v<T>);
  } else if constexpr (std::floating_point<T>) {
    return std::same_as<T, float> ? Float : Double;
  } else if constexpr (std::same_as<T, std::string>) {
    return String;
  } else if constexpr (std::same_as<T, velmor::DateTime>) {
    return DateTime;
  } else if constexpr (std::same_as<T, velmor::TimeSpan>) {
    return TimeSpan;
  } else if constexpr (std::same_as<T, velmor::Json>) {
    return Json;
  } else {
    static_assert(HasConverter<T>, "A field's type needs VELMOR_RECORD, VELMOR_ENUM or a Converter");
    return Custom;
  }
}

template <class T>
struct Describe {
  static constexpr ValueType kType = Leaf<T>(LeafKind<T>());
};

template <>
struct Describe<Bytes> {
  static constexpr ValueType kType = Leaf<Bytes>(ValueKind::Bytes);
};

template <TabledEnum E>
struct Describe<E> {
  static constexpr ValueType kType = [] {
    ValueType type = Leaf<E>(ValueKind::Enum);
    type.Element = &TypeOf<std::underlying_type_t<E>>();
    // Stores the function, not its result, so the table is fetched only on use, as TypeName does
    // with type.Enum().
    type.Enum = &EnumTableOf<E>;
    return type;
  }();
};

template <class T, class Element>
constexpr ValueType Holding(ValueKind kind, const HolderOps& ops) {
  ValueType type = Composite<T>(kind);
  type.Element = &TypeOf<Element>();
  type.Holder = &ops;
  return type;
}

template <class E>
struct Describe<std::optional<E>> {
  using T = std::optional<E>;
  // An empty optional still reports its element type, with null data. Emplace destroys whatever
  // was held and returns a newly constructed element.
  static constexpr HolderOps kOps{.Get = [](const void* holder) -> ConstValueRef {
                                    return {&TypeOf<E>(), Cast<T>(holder) ? &*Cast<T>(holder) : nullptr};
                                  },
                                  .Emplace = [](void* holder) -> void* { return &Cast<T>(holder).emplace(); }};
  static constexpr ValueType kType = Holding<T, E>(ValueKind::Optional, kOps);
};

// Get goes through AsRecord and so yields the actual class. Adopt casts from void* without
// adjusting the address, so it must be given the address of the E part, as EmplaceRecord computes
// it. IsShared is true for shared_ptr and for any pointer to const, since neither may be changed
// in place; only a unique_ptr to a non-const element is written directly.
template <class T, class E = typename T::element_type>
inline constexpr HolderOps kPointerOps{
    .Get = [](const void* holder) { return Cast<T>(holder) ? Cast<T>(holder)->AsRecord() : ConstValueRef{}; },
    .Adopt = [](void* holder, void* element) { Cast<T>(holder).reset(static_cast<E*>(element)); },
    .IsShared = std::is_const_v<E> || std::is_copy_constructible_v<T>};

template <class E>
struct Describe<std::unique_ptr<E>> {
  using T = std::unique_ptr<E>;
  // The element is described without const; the constness survives only in IsShared.
  static constexpr ValueType kType = Holding<T, std::remove_const_t<E>>(ValueKind::Pointer, kPointerOps<T>);
};

template <class E>
struct Describe<std::shared_ptr<E>> {
  using T = std::shared_ptr<E>;
  static constexpr ValueType kType = [] {
    ValueType type = Holding<T, std::remove_const_t<E>>(ValueKind::Pointer, kPointerOps<T>);
    // Copying a shared_ptr shares the record instead of cloning it. Equal stays unset, so
    // comparison still looks at the contents.
    type.Assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
    return type;
  }();
};

template <class T>
struct DescribeList {
  static_assert(!std::same_as<T, std::vector<bool>>, "std::vector<bool> has no addressable elements");
  static constexpr ListOps kOps = [] {
    // The view is a snapshot of address and size. Appending to a vector may move its items, so
    // take a new view afterwards.
    ListOps ops{.Items = [](const void* list) { return ListOps::View{Cast<T>(list).data(), Cast<T>(list).size()}; }};
    // Tells a vector from a std::array, which has no clear() and so gets no Append.
    if constexpr (requires(T list) { list.clear(); }) {
      ops.Append = [](void* list) -> void* { return &Cast<T>(list).emplace_back(); };
    }
    return ops;
  }();
  static constexpr ValueType kType = [] {
    ValueType type = Composite<T>(ValueKind::List);
    type.Element = &TypeOf<typename T::value_type>();
    type.List = &kOps;
    return type;
  }();
};

template <class E>
struct Describe<std::vector<E>> : DescribeList<std::vector<E>> {};

template <class E, size_t N>
struct Describe<std::array<E, N>> : DescribeList<std::array<E, N>> {};

// True of std::map and std::unordered_map, but not of sets or multimaps, so keys are unique.
template <class T>
concept MapClass = requires(T map, typename T::key_type key) { map.try_emplace(key); };

template <MapClass T>
struct Describe<T> {
  using Key = T::key_type;
  static constexpr MapOps kOps{
      .Count = [](const void* map) -> size_t { return Cast<T>(map).size(); },
      .ForEach =
          [](const void* map, MapOps::Visitor visit, void* context) {
            // The visitor receives pointers into the map itself and must not add or remove entries
            // during the walk.
            for (const auto& [key, value] : Cast<T>(map)) visit(context, &key, &value);
          },
      .Find = [](const void* map, const void* key) -> const void* {
        const auto found = Cast<T>(map).find(Cast<Key>(key));
        return found == Cast<T>(map).end() ? nullptr : &found->second;
      },
      .Insert = [](void* map, const void* key, bool& isNew) -> void* {
        // An existing entry is kept: inserting key 3 twice returns the same value both times, with
        // isNew false the second time.
        const auto [entry, added] = Cast<T>(map).try_emplace(Cast<Key>(key));
        isNew = added;
        return const_cast<T::mapped_type*>(&entry->second);
      },
      .Add =
          [](void* map, const void* key, void* value) {
            // On a duplicate key this returns false, and try_emplace leaves the passed value
            // unmoved.
            return Cast<T>(map).try_emplace(Cast<Key>(key), std::move(Cast<typename T::mapped_type>(value))).second;
          }};
  static constexpr ValueType kType = [] {
    ValueType type = Composite<T>(ValueKind::Map);
    type.Key = &TypeOf<Key>();
    type.Element = &TypeOf<typename T::mapped_type>();
    type.Map = &kOps;
    return type;
  }();
};

}  // namespace describe

template <class T>
constexpr const ValueType& TypeOf() {
  if constexpr (RecordClass<T>) {
    return T::kRecordType;
  } else {
    return describe::Describe<T>::kType;
  }
}

// A type-erased view of any value; of a polymorphic record, under its actual class.
template <class T>
ConstValueRef ValueOf(const T& value) {
  // Asks only whether RecordSelf exists, so classes that inherit it also go through AsRecord.
  if constexpr (requires { typename T::RecordSelf; }) {
    return value.AsRecord();
  } else {
    return {&TypeOf<T>(), &value};
  }
}

template <class T>
  requires(!std::is_const_v<T>)
ValueRef ValueOf(T& value) {
  // Casting const away below is sound because the caller passed a mutable value.
  const ConstValueRef view = ValueOf(static_cast<const T&>(value));
  return {view.Type, const_cast<void*>(view.Data)};
}

}  // namespace velmor
