// Web requests that never block the frame. Sending gives a transfer that a task can await; letting go of it cancels
// it, so a request ends with the task that made it.
//
//   const auto transfer = G::Http().Send(HttpRequest::Get(url));
//   co_await transfer;
//   if (transfer->Response().Succeeded()) Use(transfer->Response().Body);
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/service.h"

namespace velmor {

enum class HttpMethod { Get, Post, Put };

// Names and values, sent in this order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod Method = HttpMethod::Get;
  std::string Url;
  HttpFields Headers;
  std::string Body;
  // For the whole transfer. Without one, a transfer fails only when it cannot connect or stands still for a minute.
  float TimeoutSeconds = 0;
  std::size_t MaxResponseBytes = std::size_t{64} << 20;

  static HttpRequest Get(std::string url);
  static HttpRequest PostForm(std::string url, const HttpFields& fields);
  static HttpRequest Put(std::string url, std::string bytes);
};

struct HttpResponse {
  // Zero after a transport error.
  int Status = 0;
  std::string Body;
  // Why no whole answer came. Empty when the server answered, with whatever status.
  std::string TransportError;

  bool Succeeded() const { return TransportError.empty() && Status >= 200 && Status < 300; }
  // The transport error or the bad status, as text. Empty on success.
  std::string Error() const;
};

class HttpTransfer {
 public:
  // The share of the answer received so far, from 0 to 1.
  float Progress = 0;
  std::size_t ReceivedBytes = 0;

  bool IsDone() const { return _response.has_value(); }
  // Throws until the transfer is done.
  HttpResponse& Response() { return _response.value(); }  // NOLINT(bugprone-unchecked-optional-access)

  // For clients.
  void Finish(HttpResponse response);

 private:
  std::optional<HttpResponse> _response;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  [[nodiscard]] virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request) = 0;

  // Moves the transfers on. The engine calls it once a frame.
  virtual void Poll() = 0;
};

// The real thing: http and https only, redirects included, with certificates verified.
std::unique_ptr<HttpClient> MakeCurlHttpClient();

namespace G {
inline HttpClient& Http() { return Installed<HttpClient>::Get(); }
}  // namespace G

}  // namespace velmor
