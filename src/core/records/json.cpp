/*
 * Implements `Json`, a variant that holds one value of any JSON kind, plus dates and binary data.
 * The `As` accessors convert leniently where the meaning is clear, such as numbers held as text,
 * and otherwise end in `Fail`, which throws with the source line if one is known. Objects are
 * sequences of members in insertion order, searched linearly.
 */
#include "core/records/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/text/strings.h"

namespace velmor {
namespace {

template <class T>
const T& Expect(const Json& json, std::string_view wanted) {
  const T* value = std::get_if<T>(&json.Value());
  if (!value) json.Fail(fmt::format("Expected {}, found {}", wanted, json.KindName()));
  return *value;
}

// Lets numbers arrive as text: " 12 " reads as 12. A value that is not a string fails in `Expect`,
// which names the kind it found.
template <class Number>
Number ParseOrFail(const Json& json, std::string_view wanted) {
  const std::string& text = Expect<std::string>(json, wanted);
  const std::optional<Number> number = ParseNumber<Number>(Trim(text));
  if (!number) json.Fail(fmt::format("Expected {}, found '{}'", wanted, text));
  return *number;
}

// Widening 0.1f directly would give 0.10000000149011612. Going through its shortest text gives
// 0.1, which is what should appear when written. Infinities and NaN have no such text and pass
// unchanged.
double ShortestDecimal(float value) {
  return std::isfinite(value) ? ParseNumber<double>(fmt::to_string(value)).value_or(value) : value;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(float value) : _value(ShortestDecimal(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would convert to `bool`, because a pointer conversion
// ranks above one through a class.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(DateTime value) : _value(value) {}
Json::Json(Bytes value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::FromSigned(int64_t value) {
  Json json;
  json._value = value;
  return json;
}

Json Json::FromUnsigned(uint64_t value) {
  Json json;
  json._value = value;
  return json;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_value); }
bool Json::IsInteger() const {
  return std::holds_alternative<int64_t>(_value) || std::holds_alternative<uint64_t>(_value);
}
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(_value); }

// Any nonzero integer is true, but a double such as 1.0 is refused. Text must be "true" or "false"
// in any case; "1" fails.
bool Json::AsBool() const {
  if (IsInteger()) return AsDouble() != 0;
  if (!IsString()) return Expect<bool>(*this, "true or false");
  if (EqualsIgnoreCase(AsString(), "true")) return true;
  if (EqualsIgnoreCase(AsString(), "false")) return false;
  Fail(fmt::format("Expected true or false, found '{}'", AsString()));
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  if (!std::in_range<int>(value)) Fail(fmt::format("{} is out of range for int32", value));
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
  if (!IsNumber()) return ParseOrFail<int64_t>(*this, "an integer");
  const double real = AsDouble();
  // 2.0 is accepted and 2.5 is not. NaN fails the first test, as it equals nothing, and infinity
  // the second. The limit also keeps the cast below defined, since it has no defined result
  // outside the range of int64.
  if (real != std::trunc(real) || std::abs(real) >= 0x1p63) Fail(fmt::format("{} is not a valid integer", Dump()));
  return static_cast<int64_t>(real);
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

// Integers beyond 2^53 may be rounded, as a double cannot hold them all.
double Json::AsDouble() const {
  if (const auto* real = std::get_if<double>(&_value)) return *real;
  if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<double>(*integer);
  if (const auto* large = std::get_if<uint64_t>(&_value)) return static_cast<double>(*large);
  return ParseOrFail<double>(*this, "a number");
}

const std::string& Json::AsString() const { return Expect<std::string>(*this, "a string"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(*this, "an array"); }
// Reuses the check of the const overload. Casting the const away is valid because this object is
// not const.
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Object& Json::AsObject() const { return Expect<Object>(*this, "an object"); }
Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

std::string_view Json::KindName() const {
  // Indexed by the variant's alternative, so the names must follow the order of `Variant`. The
  // assertion below catches a wrong count but not a wrong order.
  static constexpr std::string_view kNames[] = {"null",     "a boolean", "an integer",  "an integer", "a number",
                                                "a string", "a date",    "binary data", "an array",   "an object"};
  static_assert(std::size(kNames) == std::variant_size_v<Variant>);
  return kNames[_value.index()];
}

// Returns null for a value that is not an object as well as for a missing name. The first of
// several equal names wins.
const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(AsObject(), name, &Member::first);
  return found == AsObject().end() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view name) const {
  const Json* member = Find(name);
  if (!member) Fail(fmt::format("Expected an object with the member '{}'", name));
  return *member;
}

void Json::Set(std::string_view name, Json value) {
  // A null value becomes an object on first use. Other kinds that are not objects find no member
  // and then throw in `AsObject`.
  if (IsNull()) _value = Object();
  // Replacing in place keeps the member's position.
  if (const Json* member = Find(name)) {
    *const_cast<Json*>(member) = std::move(value);
  } else {
    AsObject().emplace_back(name, std::move(value));
  }
}

void Json::Fail(std::string_view problem) const {
  if (problem.ends_with('.')) problem.remove_suffix(1);
  throw SerializationError(_line > 0 ? fmt::format("{}, line {}.", problem, _line) : fmt::format("{}.", problem));
}

// Compares the kind as well as the content, so the integer 5 differs from the double 5.0, and
// objects must list their members in the same order. The line number is ignored.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace velmor
