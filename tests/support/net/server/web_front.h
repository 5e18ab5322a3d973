#pragma once

#include <memory>

#include "support/net/server/test_server.h"

namespace velmor::server {

// Puts the server's web side on a real loopback port, and makes that its `BaseUrl`. The HTTP library has threads of its
// own; they only queue the requests, which are answered when the server is polled.
class WebFront : public Referable {
 public:
  // Any free port for 0. Throws when the port is taken.
  WebFront(TestServer& server, int port);
  ~WebFront();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace velmor::server
