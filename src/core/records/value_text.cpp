// The plain-text half of reflection.h.
#include <fmt/format.h>

#include "core/records/containers.h"
#include "core/records/integers.h"
#include "core/records/json_helper.h"
#include "core/records/reflection.h"
#include "core/text/strings.h"

namespace velmor {
namespace {

constexpr std::string_view kSeparators = ", \t\r\n";

void ParseInto(ValueRef value, std::string_view text, const Conversion* converter);

// Called with a newly constructed list, so items add to nothing old.
void ParseList(ValueRef list, std::string_view text) {
  // Strings may contain spaces, so only commas part them.
  const bool ofStrings = list.Type->Element->Kind == ValueKind::String;
  const std::vector<std::string_view> pieces = SplitAny(text, ofStrings ? "," : kSeparators);
  // Too few pieces are accepted: "1 2" for an array of three integers sets two and leaves the
  // third at 0.
  if (!list.Type->List->Append && pieces.size() > ListItems(list).Count()) {
    throw SerializationError(fmt::format("'{}' has more than {} values.", text, ListItems(list).Count()));
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    // ParseInto consults only the converter it is handed, so the element's own must be passed
    // along. Trimming matters for strings, which were split at commas alone: "a, b" gives "a" and
    // "b".
    ParseInto(ItemToFill(list, i), Trim(pieces[i]), list.Type->Element->Converter);
  }
}

// What a converter that knows only JSON is given: an array of the words, or the one word.
Json WordsAsJson(std::string_view text) {
  // Words are not turned into numbers here: "1 2" becomes an array of the strings "1" and "2", and
  // "1" the string itself.
  const std::vector<std::string_view> words = SplitAny(text, kSeparators);
  return words.size() == 1 ? Json(words[0]) : Json(Json::Array(words.begin(), words.end()));
}

void ParseInto(ValueRef value, std::string_view text, const Conversion* converter) {
  // FromText wins over FromJson. A converter that can only write falls through to the handling by
  // kind.
  if (converter && converter->FromText) return converter->FromText(text, value.Data);
  if (converter && converter->FromJson) return converter->FromJson(WordsAsJson(text), value.Data, {});
  switch (value.Type->Kind) {
    case ValueKind::String:
      // Passed untrimmed, unlike the default case, because spaces belong to the string.
      return JsonHelper::ReadValue(text, value);
    case ValueKind::Optional:
      // Creates the element first, then parses the same text as the element's type.
      return ParseInto(HeldForWriting(value), text, value.Type->Element->Converter);
    case ValueKind::List:
      return ParseList(value, text);
    case ValueKind::Json:
    case ValueKind::Record:
    case ValueKind::Pointer:
    case ValueKind::Map:
      return JsonHelper::ReadValue(Json::Parse(text), value);
    default:
      return JsonHelper::ReadValue(Trim(text), value);
  }
}

// Parsing goes into a temporary, and the target is written only after it succeeds; a parse that
// throws leaves the target untouched. It also makes lists replace old items instead of extending
// them.
void ParseAndCopy(ValueRef value, std::string_view text, const Conversion* converter) {
  AnyValue parsed(*value.Type);
  ParseInto(parsed.Get(), text, converter);
  CopyValue(value, parsed.Get());
}

}  // namespace

void SetFromText(ValueRef value, std::string_view text) { ParseAndCopy(value, text, value.Type->Converter); }

bool SetFieldFromText(ValueRef record, std::string_view name, std::string_view text) {
  const Field* field = record.Type->AsRecord().FindField(name);
  if (!field) return false;
  // A field's own converter takes precedence over that of its type.
  ParseAndCopy(field->In(record.Data), text, field->Converter ? field->Converter : field->Type->Converter);
  return true;
}

std::string ValueToString(ConstValueRef value) {
  if (!value) return {};
  if (value.Type->Kind == ValueKind::Bool) return LoadInteger(value) ? "True" : "False";
  if (value.Type->Kind == ValueKind::DateTime) return value.As<DateTime>().ToIsoString();
  // Unwraps nested holders one at a time; an empty one ends at the first test as an empty string.
  if (value.Type->Holder) return ValueToString(value.Type->Holder->Get(value.Data));
  const Json json = JsonHelper::WriteValue(value);
  return json.IsString() ? json.AsString() : json.Dump();
}

std::string TypeName(const ValueType& type) {
  // Indexed by ValueKind, so the order must follow the enum. The assertion catches a wrong count
  // but not swapped names. "enum" only holds its position, since enums return their own name
  // below.
  static constexpr std::string_view kLeafNames[] = {
      "bool",  "int8",   "uint8", "int16",  "uint16", "int32", "uint32",   "int64", "uint64",
      "float", "double", "enum",  "string", "bytes",  "date",  "duration", "JSON",  "converted value"};
  static_assert(std::size(kLeafNames) == static_cast<size_t>(ValueKind::Record));
  switch (type.Kind) {
    case ValueKind::Enum:
      return std::string(type.Enum().Name());
    case ValueKind::Record:
      return std::string(type.AsRecord().Name);
    case ValueKind::Optional:
      return "optional " + TypeName(*type.Element);
    case ValueKind::Pointer:
      return "pointer to " + TypeName(*type.Element);
    case ValueKind::List:
      return "list of " + TypeName(*type.Element);
    case ValueKind::Map:
      return fmt::format("map from {} to {}", TypeName(*type.Key), TypeName(*type.Element));
    default:
      return std::string(kLeafNames[static_cast<size_t>(type.Kind)]);
  }
}

}  // namespace velmor
