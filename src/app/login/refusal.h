#pragma once

#include "net/transport/call.h"

namespace velmor {

// The requests of a login count every code that is not negative as an answer, and not only `Ok`.
inline bool IsRefused(const Call& call) { return static_cast<int>(call.Reply.Code) < 0; }

}  // namespace velmor
