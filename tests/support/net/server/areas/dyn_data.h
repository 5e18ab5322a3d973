#pragma once

#include <string_view>

#include "support/net/server/test_server.h"

namespace velmor::server {

// Makes this the current set of its kind: a patch, the festivals or the news. Whoever is logged in is told.
void PublishDynData(TestServer& server, DynDataId id, std::string_view json);
// The same with the bytes as they are to be sent.
void PublishDynDataBytes(TestServer& server, DynDataId id, Bytes payload);

}  // namespace velmor::server
