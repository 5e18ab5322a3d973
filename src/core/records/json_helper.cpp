/*
 * Turns loader data into a Json tree, patches a value only after a trial read on a copy, and
 * strips line comments from text.
 */
#include "core/records/json_helper.h"

#include "core/records/bson.h"
#include "core/records/reflection.h"

namespace velmor::JsonHelper {

void PopulateValue(const Json& json, ValueRef target, JsonReadSettings settings) {
  // A rehearsal on a copy meets any error while the target is still whole.
  ReadValue(json, AnyValue(target).Get(), settings);
  ReadValue(json, target, settings);
}

Json ParseData(const DocumentData& data, const ValueType& type) {
  if (const auto* text = std::get_if<std::string>(&data)) return Json::Parse(*text);
  if (const auto* bytes = std::get_if<Bytes>(&data)) return Bson::ParseFor(*bytes, type);
  return {};
}

std::string RemoveLineComment(std::string_view text) {
  std::string result;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!inString && text.substr(i).starts_with("//")) {
      // Stops on the line break, which is then copied below, so later lines keep their numbers.
      i = text.find('\n', i);
      if (i == text.npos) break;
    } else if (text[i] == '"') {
      inString = !inString;
    } else if (inString && text[i] == '\\' && i + 1 < text.size()) {
      // Copies the backslash here and the next character below, so an escaped quote does not end
      // the string.
      result += text[i++];
    }
    result += text[i];
  }
  return result;
}

}  // namespace velmor::JsonHelper
