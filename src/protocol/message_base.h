#pragma once

#include "core/records/record.h"

namespace velmor {

// What every message between the client and the server derives from. The prefix of a class's name tells its family: Pq
// a request, Pr its reply, Pc a push or a one-way message, and Rc, Rq and Rb the messages of a battle room.
struct MessageBase {
  virtual ~MessageBase() = default;
  VELMOR_POLYMORPHIC_RECORD(MessageBase);
};

}  // namespace velmor
