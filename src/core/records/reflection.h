// Works on records without knowing their class: finding a field by name, and copying, comparing, resetting or parsing
// whatever it holds. Patches, partial tables, localisation, change sets and templates are built on these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/record.h"

namespace velmor {

// Empty when the record has no such field.
ValueRef FindField(ValueRef record, std::string_view name);
ConstValueRef FindField(ConstValueRef record, std::string_view name);
// Throws when the record has no such field.
ValueRef GetField(ValueRef record, std::string_view name);
ConstValueRef GetField(ConstValueRef record, std::string_view name);

// Both must have the same type. Of a record, the fields in its table are copied; what a unique_ptr holds is cloned.
void CopyValue(ValueRef to, ConstValueRef from);
// Zero, empty or absent; a record's fields go to their declared defaults.
void ResetValue(ValueRef value);
bool IsDefaultValue(ConstValueRef value);
// The same two for one field, honouring its declared default.
void ResetField(ValueRef record, const Field& field);
bool IsDefaultField(ConstValueRef record, const Field& field);

// Sets a value from plain text, such as an XML attribute: numbers, true or false, enum names, strings as they stand,
// ISO dates, and lists or vectors separated by spaces or commas. Throws SerializationError and leaves the value alone.
void SetFromText(ValueRef value, std::string_view text);
// The same for a named field, through that field's own converter if it has one. False when there is no such field.
[[nodiscard]] bool SetFieldFromText(ValueRef record, std::string_view name, std::string_view text);

// For logs: strings and enum names bare, "True" and "False", absent values empty, anything composite as JSON.
std::string ValueToString(ConstValueRef value);
// For errors: "int32", "list of Goods".
std::string TypeName(const ValueType& type);

// Puts a new record of class `type` into a pointer slot and returns it.
ValueRef EmplaceRecord(ValueRef pointer, const RecordType& type);

// What an optional or a pointer holds, ready to be changed. It is created when there is nothing, and replaced by a copy
// when it is shared.
ValueRef HeldForWriting(ValueRef holder);

// A deep copy of a polymorphic record, of its actual class.
template <RecordClass T>
std::unique_ptr<T> CloneRecord(const T& record) {
  std::unique_ptr<T> clone;
  CopyValue(EmplaceRecord(ValueOf(clone), ValueOf(record).Type->AsRecord()), ValueOf(record));
  return clone;
}

// Owns one value of a type that is known only at run time, or nothing.
class AnyValue {
 public:
  AnyValue() = default;
  // A newly constructed value.
  explicit AnyValue(const ValueType& type);
  // A copy.
  explicit AnyValue(ConstValueRef value);
  AnyValue(const AnyValue& other) : AnyValue(other.Get()) {}
  AnyValue(AnyValue&& other) noexcept : _value(std::exchange(other._value, {})) {}
  AnyValue& operator=(AnyValue other) noexcept {
    std::swap(_value, other._value);
    return *this;
  }
  ~AnyValue();

  explicit operator bool() const { return static_cast<bool>(_value); }
  ValueRef Get() { return _value; }
  ConstValueRef Get() const { return _value; }

  template <class T>
  const T& As() const {
    return Get().As<T>();
  }

  bool operator==(const AnyValue& other) const { return ValuesEqual(Get(), other.Get()); }

 private:
  ValueRef _value;
};

}  // namespace velmor
