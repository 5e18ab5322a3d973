#pragma once

#include "core/service.h"
#include "core/tasks/task_host.h"
#include "net/config/net_settings.h"
#include "support/engine/fake_http.h"
#include "support/net/server/test_server.h"

namespace velmor {

// The test server inside a test: it is polled in every frame of the engine, answers the test's web, and is what every
// server profile leads to. The game's own login works against it.
class HostedServer : public server::TestServer {
 public:
  explicit HostedServer(FakeHttp& web, server::Tables tables = server::Tables::Own);

 private:
  Task ProcessPolling();

  Service<NetSettings> _settings;
  TaskHost _tasks;
};

}  // namespace velmor
