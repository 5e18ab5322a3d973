// The server keeps a description of each player's device, and a hash of it, so that it is only sent when it changes.
#pragma once

#include "core/tasks/task.h"
#include "protocol/messages/account.h"

namespace velmor::LoginTaskProcessor {

// With its hash filled in.
PqReportDevice MakeDeviceReport();

// A failure is left for the next login to make up.
Task ProcessReportIfChanged(int serverDeviceDataHash);

}  // namespace velmor::LoginTaskProcessor
