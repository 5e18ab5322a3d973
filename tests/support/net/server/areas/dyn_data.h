#pragma once

#include <string_view>

#include "core/records/json.h"

#include "support/net/server/test_server.h"

namespace velmor::server {

// Makes this the current set of its kind: a patch, the festivals or the news. Whoever is logged in is told.
void PublishDynData(TestServer& server, DynDataId id, std::string_view json);
// The same with the bytes as they are to be sent.
void PublishDynDataBytes(TestServer& server, DynDataId id, Bytes payload);
// Adds an event to the festivals that the server runs, beside those of the other areas, and publishes them all. The
// server's own handlers see it too.
void AddFestival(TestServer& server, Json festival);

}  // namespace velmor::server
