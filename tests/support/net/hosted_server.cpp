/*
 * Points every load-balance URL at this server, answers the fake web and polls once a frame.
 */
#include "support/net/hosted_server.h"

#include "engine/scene/engine.h"

namespace velmor {

HostedServer::HostedServer(FakeHttp& web, server::Tables tables) : TestServer(tables), _tasks(G::Engine().Tasks()) {
  _settings->SetAllLoadBalanceUrls(BaseUrl);
  // The handler may outlive the server, so it holds a `Ref` and returns a transport error once
  // that is empty.
  web.Handler = [self = Ref(this)](const HttpRequest& request) {
    return self ? self->AnswerWeb(request) : HttpResponse{.TransportError = "The server has gone."};
  };
  _tasks.Start(ProcessPolling());
}

Task HostedServer::ProcessPolling() {
  for (;;) {
    co_await NextFrame{};
    Poll();
  }
}

}  // namespace velmor
