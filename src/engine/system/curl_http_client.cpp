/*
 * Runs web requests through one curl multi handle without blocking. Send wraps a well-formed
 * request in an Exchange, which owns all that curl points into and holds the caller's transfer
 * only weakly. Each Poll drops the exchanges whose transfer was let go, lets curl work, then
 * finishes and erases the ones curl reports as done.
 */
#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <string_view>

#include "engine/system/http.h"

namespace velmor {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr long kConnectSeconds = 30;
constexpr long kStalledSeconds = 60;

// A line break or a zero would let a value write headers of its own, or cut an address short.
bool IsOneLine(std::string_view text) { return text.find_first_of({"\r\n\0", 3}) == std::string_view::npos; }

bool IsWellFormed(const HttpRequest& request) {
  const auto plain = [](const auto& header) { return IsOneLine(header.first) && IsOneLine(header.second); };
  return IsOneLine(request.Url) && std::ranges::all_of(request.Headers, plain);
}

// One request while curl works on it.
class Exchange {
 public:
  Exchange(CURLM* multi, HttpRequest request, std::weak_ptr<HttpTransfer> transfer)
      : _multi(multi), _request(std::move(request)), _transfer(std::move(transfer)) {
    SetLimits();
    SetContent();
    curl_multi_add_handle(_multi, _easy);
  }
  // curl keeps this object's address for Receive, so it must neither be copied nor move; the
  // std::list holds it in place.
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  ~Exchange() {
    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // outlive the transfer that reads it.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  bool Uses(const CURL* easy) const { return easy == _easy; }
  bool IsAbandoned() const { return _transfer.expired(); }

  // Any whole answer from the server comes with CURLE_OK, a 404 too, and passes on its status and
  // body.
  void Finish(CURLcode result) {
    const auto transfer = _transfer.lock();
    if (!transfer) return;
    if (result != CURLE_OK) {
      transfer->Finish({.TransportError = _tooLarge ? "The answer is too large" : curl_easy_strerror(result)});
      return;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    transfer->Finish({static_cast<int>(status), std::move(_body)});
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so a numeric option must arrive as a long,
  // or as a curl_off_t where curl asks for one.
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

  void SetLimits() {
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, cancelling a request waits for its name lookup to end.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    // 1.5 seconds become 1500, and 0 tells curl to set no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeoutSeconds * 1000));
  }

  void SetContent() {
    Set(CURLOPT_URL, _request.Url.c_str());
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    for (const auto& [name, value] : _request.Headers) {
      std::string line = name;
      line.append(": ").append(value);
      _headers = curl_slist_append(_headers, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
    if (_request.Method == HttpMethod::Get) return;
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
    // curl does not copy the body but reads it from _request. Setting this also makes the request
    // a POST, which a PUT then renames below.
    Set(CURLOPT_POSTFIELDS, _request.Body.data());
    if (_request.Method != HttpMethod::Put) return;
    Set(CURLOPT_CUSTOMREQUEST, "PUT");
    // Or a redirected upload would arrive without its body, and be reported as a success.
    Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* context) {
    Exchange& self = *static_cast<Exchange*>(context);
    // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 3 exceeds the 2 left; returning 0 makes curl fail the transfer, and
    // Finish names the cause.
    self._tooLarge = size > self._request.MaxResponseBytes - self._body.size();
    if (self._tooLarge) return 0;
    self._body.append(bytes, size);
    self.ReportProgress();
    return size;
  }

  void ReportProgress() {
    curl_off_t expected = 0;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    const auto transfer = _transfer.lock();
    if (!transfer) return;
    transfer->ReceivedBytes = _body.size();
    // curl gives -1 when the length is unknown, and Progress then stays put until Finish. 50 bytes
    // of 200 give 0.25.
    if (expected > 0) transfer->Progress = static_cast<float>(_body.size()) / static_cast<float>(expected);
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  HttpRequest _request;
  std::weak_ptr<HttpTransfer> _transfer;
  std::string _body;
  bool _tooLarge = false;
};

class CurlHttpClient final : public HttpClient {
 public:
  ~CurlHttpClient() override {
    if (!_multi) return;
    // Each exchange takes its handle out of _multi as it dies, so they go first.
    _exchanges.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  std::shared_ptr<HttpTransfer> Send(HttpRequest request) override {
    auto transfer = std::make_shared<HttpTransfer>();
    if (IsWellFormed(request)) {
      _exchanges.emplace_back(Multi(), std::move(request), transfer);
    } else {
      transfer->Finish({.TransportError = "The request is malformed"});
    }
    return transfer;
  }

  void Poll() override {
    _exchanges.remove_if([](const Exchange& exchange) { return exchange.IsAbandoned(); });
    // Also covers the time before the first Send, when _multi is still null.
    if (_exchanges.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      const auto done =
          std::ranges::find_if(_exchanges, [&](const Exchange& e) { return e.Uses(message->easy_handle); });
      done->Finish(message->data.result);
      // Erasing frees the handle the message belongs to, so the result is read first.
      _exchanges.erase(done);
    }
  }

 private:
  // An offline game never pays for starting curl.
  CURLM* Multi() {
    if (!_multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      _multi = curl_multi_init();
    }
    return _multi;
  }

  CURLM* _multi = nullptr;
  std::list<Exchange> _exchanges;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace velmor
