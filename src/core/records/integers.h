// Moves any integer, bool or enum to and from a 64-bit number, for the codecs. An unsigned 64-bit value travels as its
// bit pattern.
#pragma once

#include <cstring>
#include <utility>

#include "core/records/value_type.h"

namespace velmor {

constexpr bool IsIntegerKind(ValueKind kind) { return kind <= ValueKind::UInt64 || kind == ValueKind::Enum; }

// An enum counts as its underlying integer.
inline ValueKind StorageKind(const ValueType& type) {
  return type.Kind == ValueKind::Enum ? type.Element->Kind : type.Kind;
}

// Calls `use` with a zero of the integer type that `kind` names.
template <class Use>
[[gnu::always_inline]] inline auto WithIntegerType(ValueKind kind, Use use) {
  switch (kind) {
    case ValueKind::Int8:
      return use(int8_t{});
    case ValueKind::Bool:
    case ValueKind::UInt8:
      return use(uint8_t{});
    case ValueKind::Int16:
      return use(int16_t{});
    case ValueKind::UInt16:
      return use(uint16_t{});
    case ValueKind::Int32:
      return use(int32_t{});
    case ValueKind::UInt32:
      return use(uint32_t{});
    default:
      return use(int64_t{});
  }
}

inline int64_t LoadInteger(ConstValueRef value) {
  return WithIntegerType(StorageKind(*value.Type), [&](auto stored) -> int64_t {
    std::memcpy(&stored, value.Data, sizeof stored);
    return stored;
  });
}

// False, with nothing stored, when the number does not fit.
[[nodiscard]] inline bool StoreInteger(ValueRef value, int64_t number) {
  if (value.Type->Kind == ValueKind::Bool && number > 1) return false;
  return WithIntegerType(StorageKind(*value.Type), [&](auto stored) {
    if (!std::in_range<decltype(stored)>(number)) return false;
    stored = static_cast<decltype(stored)>(number);
    std::memcpy(value.Data, &stored, sizeof stored);
    return true;
  });
}

}  // namespace velmor
