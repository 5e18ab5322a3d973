/*
 * Runs cpp-httplib servers on this machine, each listening on a thread of its own, and checks the
 * HttpClient against them. Send returns a transfer, and the test's thread polls the client until
 * that transfer is done; Fetch wraps this loop, while the tests on progress and abandoned
 * transfers also hold a transfer themselves. Routes that wait are let go only when their site is
 * destroyed.
 */
#include "engine/system/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <thread>

#include "support/core/temp_folder.h"

namespace velmor {
namespace {

using testing::HasSubstr;

// Serves on a free port of this machine while it lives.
template <class Server>
class Site {
 public:
  explicit Site(auto... arguments) : _server(arguments...) {
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
      response.body = request.method + " " + request.get_header_value("X-Note") + " " + request.body;
    };
    _server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
    _server.Get("/go",
                [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
    _server.Get("/hang", [this](const auto&, auto&) { _closed.wait(); });
    // Half of the answer at once, and the rest only when the site closes.
    _server.Get("/half", [this](const auto&, httplib::Response& response) {
      // Four bytes are announced and two come at offset 0; the call for offset 2 then waits.
      response.set_content_provider(4, "application/octet-stream", [this](size_t offset, size_t, auto& sink) {
        if (offset > 0) _closed.wait();
        return sink.write("ab", 2);
      });
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so Address is right at once. The loop below
    // waits for the server to run, because a stop that comes earlier could go unnoticed and leave
    // the join of the thread waiting forever.
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~Site() {
    // Handlers that wait must be let go first, or the server could not finish its work and the
    // join of the thread would hang.
    _closing.set_value();
    _server.stop();
  }

  std::string Address(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
  }

 private:
  Server _server;
  std::promise<void> _closing;
  std::shared_future<void> _closed = _closing.get_future();
  int _port = 0;
  // Declared last, so that it is joined before the server and the promise are destroyed.
  std::jthread _thread;
};

class HttpTest : public testing::Test {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    const auto transfer = Client->Send(std::move(request));
    while (!transfer->IsDone()) Client->Poll();
    return transfer->Response();
  }

  Site<httplib::Server> Web;
  std::unique_ptr<HttpClient> Client = MakeCurlHttpClient();
};

TEST_F(HttpTest, SendsHeadersFormsAndBinaryBodies) {
  // The first address redirects to /echo, and the note must survive the redirect.
  EXPECT_EQ(Fetch({.Url = Web.Address("/go?to=/echo"), .Headers = {{"X-Note", "hi"}}}).Body, "GET hi ");
  // Fields keep the order given, and a space becomes %20, not a plus sign.
  EXPECT_EQ(Fetch(HttpRequest::PostForm(Web.Address("/echo"), {{"z", "a&b=c d"}, {"a", "별"}})).Body,
            "POST  z=a%26b%3Dc%20d&a=%EB%B3%84");
  // The length is given because a plain C string would end at the first zero byte.
  const std::string bytes("\0\xff\0x", 4);
  const HttpResponse put = Fetch(HttpRequest::Put(Web.Address("/echo"), bytes));
  EXPECT_TRUE(put.Succeeded());
  EXPECT_EQ(put.Body, "PUT  " + bytes);
}

TEST_F(HttpTest, AnErrorStatusIsNoTransportError) {
  const HttpResponse response = Fetch(HttpRequest::Get(Web.Address("/nothing")));
  EXPECT_EQ(response.Status, 404);
  EXPECT_EQ(response.TransportError, "");
  EXPECT_FALSE(response.Succeeded());
  EXPECT_THAT(response.Error(), HasSubstr("404"));
}

TEST_F(HttpTest, RefusesWhatIsUnsafeTooLargeOrTooSlow) {
  // The second address is allowed and only its redirect is not. An echo without note or body is
  // "GET" and two spaces, five bytes, which is over the limit of 3.
  const std::pair<HttpRequest, std::string> cases[] = {
      {{.Url = "file:///etc/hostname"}, "protocol"},
      {{.Url = Web.Address("/go?to=file:///etc/hostname")}, "protocol"},
      {{.Url = Web.Address("/echo"), .Headers = {{"X-Note", "a\r\nHost: b"}}}, "malformed"},
      {{.Url = Web.Address("/echo"), .MaxResponseBytes = 3}, "too large"},
      {{.Url = Web.Address("/hang"), .TimeoutSeconds = 0.02f}, "Timeout"},
  };
  for (const auto& [request, reason] : cases) {
    const HttpResponse response = Fetch(request);
    EXPECT_THAT(response.TransportError, HasSubstr(reason)) << request.Url;
    EXPECT_EQ(response.Body, "");
  }
}

TEST_F(HttpTest, AnUnknownCertificateIsRefused) {
  const TempFolder folder;
  const std::string key = folder / "key.pem", certificate = folder / "certificate.pem";
  const std::string command = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout " + key + " -out ";
  // Makes a self-signed certificate, which no authority vouches for; the openssl program must be
  // installed.
  ASSERT_EQ(std::system((command + certificate + " 2>/dev/null").c_str()), 0);
  const Site<httplib::SSLServer> secure(certificate.c_str(), key.c_str());
  EXPECT_THAT(Fetch(HttpRequest::Get(secure.Address("/echo", "https"))).TransportError, HasSubstr("certificate"));
}

TEST_F(HttpTest, ProgressIsToldWhileTheAnswerComes) {
  const auto transfer = Client->Send(HttpRequest::Get(Web.Address("/half")));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (transfer->ReceivedBytes < 2 && std::chrono::steady_clock::now() < deadline) Client->Poll();
  EXPECT_EQ(transfer->ReceivedBytes, 2u);
  EXPECT_EQ(transfer->Progress, 0.5f);
  EXPECT_FALSE(transfer->IsDone());
}

TEST_F(HttpTest, AnAbandonedTransferHoldsNothingUp) {
  auto abandoned = Client->Send(HttpRequest::Get(Web.Address("/hang")));
  EXPECT_TRUE(Fetch(HttpRequest::Get(Web.Address("/echo"))).Succeeded());
  EXPECT_FALSE(abandoned->IsDone());
  // Dropped while its handler still waits; the client must go on serving others.
  abandoned.reset();
  EXPECT_TRUE(Fetch(HttpRequest::Get(Web.Address("/echo"))).Succeeded());
}

}  // namespace
}  // namespace velmor
