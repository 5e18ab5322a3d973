#pragma once

#include "core/records/record.h"

namespace velmor {

// The base of the messages that a replay holds: those of a battle room, and the battle's result. All other messages are
// plain records; `AnyMessage` carries either kind.
struct MessageBase {
  virtual ~MessageBase() = default;
  VELMOR_POLYMORPHIC_RECORD(MessageBase);
};

}  // namespace velmor
