// Turns records into JSON or BSON and back, under the conventions that every file and text of the game shares.
// Writing leaves defaults out; reading puts them back. Everything here throws SerializationError on data that does not
// fit, and a failed read leaves its target as it was.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/records/json.h"
#include "core/records/record.h"

namespace velmor {

struct JsonWriteSettings {
  bool WriteDefaults = false;
  bool EnumsAsNumbers = false;
};

struct JsonReadSettings {
  // Off, members that the document does not mention keep what they hold, which is how a patch is read.
  bool ResetUnmentioned = true;
};

// Content as a loader hands it over: nothing, JSON text or BSON.
using DocumentData = std::variant<std::monostate, std::string, Bytes>;

namespace JsonHelper {

Json WriteValue(ConstValueRef value, JsonWriteSettings settings = {});
// Reads straight into `target`, which a failure may leave half read.
void ReadValue(const Json& json, ValueRef target, JsonReadSettings settings = {});
// Reads into an existing value: nested records keep their identity, lists are replaced and maps filled in place.
void PopulateValue(const Json& json, ValueRef target, JsonReadSettings settings = {});
// The document in `data`, null when there is none. A BSON root is taken as an array when `type` is a list.
Json ParseData(const DocumentData& data, const ValueType& type);
// Removes `//` comments that stand outside strings.
std::string RemoveLineComment(std::string_view text);

template <class T>
Json ToJson(const T& value, JsonWriteSettings settings = {}) {
  return WriteValue(ValueOf(value), settings);
}

template <class T>
T FromJson(const Json& json, JsonReadSettings settings = {}) {
  T value{};
  ReadValue(json, ValueOf(value), settings);
  return value;
}

template <class T>
std::string SerializeObject(const T& value, JsonFormat format = JsonFormat::Compact, JsonWriteSettings settings = {}) {
  return ToJson(value, settings).Dump(format);
}

template <class T>
T DeserializeObject(std::string_view text, JsonReadSettings settings = {}) {
  return FromJson<T>(Json::Parse(text), settings);
}

// Nothing when there is no data.
template <class T>
std::optional<T> DeserializeObjectFromData(const DocumentData& data, JsonReadSettings settings = {}) {
  const Json json = ParseData(data, TypeOf<T>());
  if (json.IsNull()) return std::nullopt;
  return FromJson<T>(json, settings);
}

template <class T>
void PopulateObject(std::string_view text, T& target, JsonReadSettings settings = {}) {
  PopulateValue(Json::Parse(text), ValueOf(target), settings);
}

template <class T>
void PopulateObjectFromData(const DocumentData& data, T& target, JsonReadSettings settings = {}) {
  const Json json = ParseData(data, TypeOf<T>());
  if (!json.IsNull()) PopulateValue(json, ValueOf(target), settings);
}

}  // namespace JsonHelper
}  // namespace velmor
