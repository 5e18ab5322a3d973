// BSON, the binary form of the same documents as JSON text: packed tables, replays and the server's dynamic data.
// Records go through the JSON mapper, so both forms follow the same conventions.
#pragma once

#include <span>

#include "core/records/json_helper.h"

namespace velmor::Bson {

// The format itself does not say which of the two its root is.
enum class Root : uint8_t { Document, Array };
// A date is stored as UTC. It comes back as the clock value that was stored, of unspecified kind, or as the device's
// local time of that moment.
enum class Dates : uint8_t { AsStored, Local };

// `data` must be exactly one document. Integers of either width are read.
Json Parse(std::span<const uint8_t> data, Root root = Root::Document, Dates dates = Dates::AsStored);
// Takes the root as an array when `type` is a list, and refuses what is plainly an array when it is a record.
Json ParseFor(std::span<const uint8_t> data, const ValueType& type);
// `json` must be an object or an array. Every integer is written 64 bits wide, whatever its size, and a date as the
// milliseconds of its ticks since 1970, whatever its kind: no time zone is applied either way, so a date reads back as
// the clock value that was written. Dates are cut to milliseconds.
Bytes Dump(const Json& json);

template <class T>
Bytes Serialize(const T& value, JsonWriteSettings settings = {}) {
  return Dump(JsonHelper::ToJson(value, settings));
}

template <class T>
T Deserialize(std::span<const uint8_t> data, JsonReadSettings settings = {}) {
  return JsonHelper::FromJson<T>(ParseFor(data, TypeOf<T>()), settings);
}

}  // namespace velmor::Bson
