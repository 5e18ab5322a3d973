// Declares an enum together with the table of its names, listing the members once. The table is what JSON, templates,
// localisation and the wire checks use to go between a value and its name. See docs/records.md.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmor {

struct EnumMember {
  std::string_view Name;
  int64_t Value;
};

class EnumTable {
 public:
  // Stands in for one enumerator while the member list is replayed as a list of variables, so that the compiler works
  // out every value, explicit or not, exactly as it did for the enum.
  class Probe {
   public:
    Probe();
    Probe(int64_t value);
    Probe(const Probe& alias) : Probe(alias._value) {}
    operator int64_t() const { return _value; }

   private:
    int64_t _value;
  };

  EnumTable(std::string_view name, bool isFlags, std::string_view memberList, void (*probeMembers)());

  std::string_view Name() const { return _name; }
  bool IsFlags() const { return _isFlags; }
  std::span<const EnumMember> Members() const { return _members; }

  bool IsDefined(int64_t value) const {
    return value >= 0 && value < 64 ? (_smallValues >> value & 1) != 0 : Find(value) != nullptr;
  }
  // The first member declared with this value, or null.
  const EnumMember* Find(int64_t value) const;
  // The member's name, "A, B" for a combination of flags, and the plain number for anything else.
  std::string Format(int64_t value) const;
  // Reads a name (exactly, then ignoring case), a number, or flags joined by commas.
  std::optional<int64_t> Parse(std::string_view text) const;

 private:
  std::optional<int64_t> ParseOne(std::string_view text) const;

  std::string_view _name;
  bool _isFlags;
  uint64_t _smallValues = 0;  // One bit for each of the values 0 to 63.
  std::vector<EnumMember> _members;
};

template <class E>
concept TabledEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <TabledEnum E>
const EnumTable& EnumTableOf() {
  return DescribeEnum(E{});
}

template <TabledEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().Format(static_cast<int64_t>(value));
}

template <TabledEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  const std::optional<int64_t> value = EnumTableOf<E>().Parse(text);
  if (!value || static_cast<int64_t>(static_cast<E>(*value)) != *value) return std::nullopt;
  return static_cast<E>(*value);
}

template <TabledEnum E>
bool IsDefined(E value) {
  return EnumTableOf<E>().IsDefined(static_cast<int64_t>(value));
}

// Every distinct value, in order of declaration.
template <TabledEnum E>
std::vector<E> EnumValues() {
  const EnumTable& table = EnumTableOf<E>();
  std::vector<E> values;
  for (const EnumMember& member : table.Members()) {
    if (table.Find(member.Value) == &member) values.push_back(static_cast<E>(member.Value));
  }
  return values;
}

// Whether `value` has every bit of `flags`.
template <TabledEnum E>
constexpr bool HasFlag(E value, E flags) {
  return (value & flags) == flags;
}

template <TabledEnum E>
constexpr bool HasAnyFlag(E value, E flags) {
  return (value & flags) != E{};
}

}  // namespace velmor

// VELMOR_ENUM(GoodsType, uint8_t, None, Gold, Gem, Rune = 11);   The list takes no trailing comma.
#define VELMOR_ENUM(Name, Width, ...)      \
  enum class Name : Width { __VA_ARGS__ }; \
  VELMOR_ENUM_TABLE_(inline, Name, false, __VA_ARGS__)

// A set of bits: gets | & ^ ~, is written as "A, B", and may hold any combination on the wire.
#define VELMOR_FLAGS(Name, Width, ...)        \
  enum class Name : Width { __VA_ARGS__ };    \
  VELMOR_FLAG_OPERATORS_(inline, Name, Width) \
  VELMOR_ENUM_TABLE_(inline, Name, true, __VA_ARGS__)

// The same two for use inside a class.
#define VELMOR_NESTED_ENUM(Name, Width, ...) \
  enum class Name : Width { __VA_ARGS__ };   \
  VELMOR_ENUM_TABLE_(friend, Name, false, __VA_ARGS__)

#define VELMOR_NESTED_FLAGS(Name, Width, ...) \
  enum class Name : Width { __VA_ARGS__ };    \
  VELMOR_FLAG_OPERATORS_(friend, Name, Width) \
  VELMOR_ENUM_TABLE_(friend, Name, true, __VA_ARGS__)

#define VELMOR_ENUM_TABLE_(linkage, Name, isFlags, ...)                                                      \
  [[maybe_unused]] linkage const ::velmor::EnumTable& DescribeEnum(Name) {                                   \
    static const ::velmor::EnumTable table(#Name, isFlags, #__VA_ARGS__,                                     \
                                           [] { [[maybe_unused]] ::velmor::EnumTable::Probe __VA_ARGS__; }); \
    return table;                                                                                            \
  }                                                                                                          \
  static_assert(true)

#define VELMOR_FLAG_OPERATOR_(linkage, Name, Width, op)                       \
  [[maybe_unused]] linkage constexpr Name operator op(Name a, Name b) {       \
    return static_cast<Name>(static_cast<Width>(a) op static_cast<Width>(b)); \
  }                                                                           \
  [[maybe_unused]] linkage constexpr Name& operator op##=(Name & a, Name b) { return a = a op b; }

#define VELMOR_FLAG_OPERATORS_(linkage, Name, Width) \
  VELMOR_FLAG_OPERATOR_(linkage, Name, Width, |)     \
  VELMOR_FLAG_OPERATOR_(linkage, Name, Width, &)     \
  VELMOR_FLAG_OPERATOR_(linkage, Name, Width, ^)     \
  [[maybe_unused]] linkage constexpr Name operator~(Name a) { return static_cast<Name>(~static_cast<Width>(a)); }
