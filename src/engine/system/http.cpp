/*
 * Builds requests, with form fields percent-encoded into the body, and keeps a finished transfer's
 * answer or describes its error.
 */
#include "engine/system/http.h"

#include <fmt/format.h>

#include <string_view>

namespace velmor {
namespace {

std::string FormEncode(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char character : text) {
    if (kPlain.find(character) != std::string_view::npos) {
      encoded += character;
    } else {
      // The cast keeps a byte such as 0xC3 from being negative where char is signed, so é, two
      // bytes in UTF-8, becomes %C3%A9. A space becomes %20.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return encoded;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return {.Url = std::move(url)}; }

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Even an empty name and value leave a '=', so only the first field finds the body empty.
    if (!body.empty()) body += '&';
    body += FormEncode(name) + '=' + FormEncode(value);
  }
  return {HttpMethod::Post, std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

HttpRequest HttpRequest::Put(std::string url, std::string bytes) {
  return {HttpMethod::Put, std::move(url), {{"Content-Type", "application/octet-stream"}}, std::move(bytes)};
}

std::string HttpResponse::Error() const {
  if (!TransportError.empty() || Succeeded()) return TransportError;
  return fmt::format("HTTP status {}", Status);
}

void HttpTransfer::Finish(HttpResponse response) {
  // Full after a failure too: it means finished, not succeeded.
  Progress = 1;
  _response = std::move(response);
}

}  // namespace velmor
