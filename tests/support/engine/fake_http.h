// A web without a network. While it lives it is what G::Http() gives; it answers each request with the next poll, and
// keeps them all for the test to look at.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/system/http.h"

namespace velmor {

class FakeHttp : public HttpClient {
 public:
  std::vector<HttpRequest> Requests;
  // By address, without its query. Whatever is not here goes to the handler.
  std::map<std::string, HttpResponse> Answers;
  std::function<HttpResponse(const HttpRequest&)> Handler = [](const HttpRequest&) {
    return HttpResponse{.TransportError = "Couldn't connect to server"};
  };
  // Leaves the requests waiting.
  bool Stalled = false;

  void Serve(const std::string& url, std::string body, int status = 200) { Answers[url] = {status, std::move(body)}; }

  std::shared_ptr<HttpTransfer> Send(HttpRequest request) override;
  void Poll() override;

 private:
  Installed<HttpClient> _installed{*this};
  std::vector<std::pair<HttpRequest, std::weak_ptr<HttpTransfer>>> _waiting;
};

}  // namespace velmor
