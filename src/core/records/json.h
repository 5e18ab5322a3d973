// A JSON or BSON document as a tree. It is what the parsers give, what converters work on, and the type of a field
// that keeps its content unread. Objects keep their member order, and parsed values remember their line for errors.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/records/value_type.h"
#include "core/time/date_time.h"

namespace velmor {

enum class JsonFormat : uint8_t { Compact, Indented };

class Json {
 public:
  static constexpr int kMaxDepth = 128;

  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;
  // Dates and bytes are BSON's; in text they are written as ISO 8601 and Base64 strings.
  using Variant =
      std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, DateTime, Bytes, Array, Object>;

  Json();
  Json(bool value);
  template <std::integral T>
  Json(T value) : Json(std::in_range<int64_t>(value) ? FromSigned(value) : FromUnsigned(value)) {}
  // Keeps the float's shortest decimal form, so 0.1f is written as 0.1.
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(DateTime value);
  Json(Bytes value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Comments are accepted. Throws SerializationError.
  static Json Parse(std::string_view text);
  std::string Dump(JsonFormat format = JsonFormat::Compact) const;

  const Variant& Value() const { return _value; }
  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // These throw SerializationError, naming the line, for a value of another kind. A number may be given as a string.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Object& AsObject() const;
  Object& AsObject();

  // "a string", "an array": for error texts.
  std::string_view KindName() const;

  // Null when this is no object or has no such member.
  const Json* Find(std::string_view name) const;
  // Throws when the member is missing.
  const Json& At(std::string_view name) const;
  // Replaces the member or adds it at the end. A null value becomes an object first.
  void Set(std::string_view name, Json value);

  // 0 when the value did not come from text.
  int Line() const { return _line; }
  void SetLine(int line) { _line = line; }
  // Throws SerializationError with this value's line added to the text.
  [[noreturn]] void Fail(std::string_view problem) const;

  bool operator==(const Json& other) const;

 private:
  static Json FromSigned(int64_t value);
  static Json FromUnsigned(uint64_t value);

  Variant _value;
  int _line = 0;
};

}  // namespace velmor
