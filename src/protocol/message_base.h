#pragma once

#include "core/records/record.h"

namespace velmor {

// Every message of the catalogue is named in this namespace, as the server names it: its id is hashed from that full
// name, and a replay's "$type" gives it. Builds before wrote "velmor" in its place.
inline constexpr RecordNamespace kMessageNamespace{"GameCommon.Message", kDefaultRecordNamespace};

// In the public part of a message of the catalogue, in place of VELMOR_RECORD, with the same arguments.
#define VELMOR_MESSAGE(Name, ...)                                                            \
  static constexpr ::velmor::RecordNamespace kRecordNamespace = ::velmor::kMessageNamespace; \
  VELMOR_RECORD(Name __VA_OPT__(, ) __VA_ARGS__)

// The base of the messages that a replay holds: those of a battle room, and the battle's result. All other messages are
// plain records; `AnyMessage` carries either kind.
struct MessageBase {
  virtual ~MessageBase() = default;
  static constexpr RecordNamespace kRecordNamespace = kMessageNamespace;
  VELMOR_POLYMORPHIC_RECORD(MessageBase);
};

}  // namespace velmor
