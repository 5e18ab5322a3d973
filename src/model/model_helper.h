// How the user and the guild are written as JSON, as the offline save keeps the account. Members at their defaults are
// left out and come back as the constructor made them; a change set met on the way takes its own JSON form, which
// reads back as a change set (see docs/tracking.md).
#pragma once

#include "core/records/json_helper.h"

namespace velmor::ModelHelper {

struct JsonSettings {
  JsonWriteSettings Write;
  JsonReadSettings Read;
};

// The same object on every call.
const JsonSettings& SerializerSettings();

}  // namespace velmor::ModelHelper
