#pragma once

#include <memory>

#include "core/records/json_helper.h"

// The two rule records are read and patched alike.
namespace velmor::RuleData {

// From JSON text, in which line comments are allowed, or BSON. Throws unless the data is an object.
template <class Rule>
std::shared_ptr<Rule> Read(const DocumentData& data) {
  const Json json = JsonHelper::ParseData(data, TypeOf<Rule>());
  if (!json.IsObject()) json.Fail("The rules must be an object");
  return std::make_shared<Rule>(JsonHelper::FromJson<Rule>(json));
}

// Fills `json` into the rules in place. It carries the whole record: what it leaves out goes back to zero. A faulty
// patch throws and leaves the rules as they were.
inline void Patch(ValueRef rule, const Json& json) {
  if (!json.IsObject()) json.Fail("A patch of the rules must be an object");
  JsonHelper::PopulateValue(json, rule);
}

}  // namespace velmor::RuleData
