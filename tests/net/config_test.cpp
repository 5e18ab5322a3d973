/*
 * Checks how a client finds its game server: it loads the server configuration, then the
 * connection addresses, and turns the result into an end point. The requests go to a test server
 * in the same process, whose answers are bent through `Site`, replaced through `Web`, or left as
 * they are. Later tests cover the parsing of end points and the same server reached over real
 * HTTP.
 */
#include "core/io/bytes.h"
#include "net/config/maintenance.h"
#include "net/config/server_end_point_data.h"
#include "net/net_test.h"
#include "support/data/expect_error.h"
#include "support/net/server/areas/web.h"
#include "support/net/server/web_front.h"

namespace velmor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class ConfigTest : public OnlineTest {
 protected:
  // Starting the task is not enough: the engine has to be stepped for the request and its answer
  // to get through.
  ServerConfigResult Run(ValueTask<ServerConfigResult> task) {
    G::AppTasks().Start(task);
    StepUntil([&] { return task.IsOver(); });
    return task.TakeResult().value();
  }
  ServerConfigResult LoadConfig() { return Run(Profile.ProcessLoadGameServerConfig(LanguageCode::Korean)); }
  ServerConfigResult LoadAddresses() { return Run(Profile.ProcessLoadGameServerAddr(LanguageCode::Korean)); }

  ServerEndPointData Profile{""};
  // Refers to the server's live state, so overrides set here shape the requests made after them.
  server::WebState& Site = Server.State<server::WebState>();
};

TEST_F(ConfigTest, LeadsToTheGameService) {
  EXPECT_EQ(Profile.Name, "Localhost");
  EXPECT_ERROR(ServerEndPointData("Offline"), "Illegal argument name=Offline");
  Machine.Info.Country = "KR";

  // The configuration has to come first, as the request list below is read in that order.
  EXPECT_TRUE(LoadConfig().Success && LoadAddresses().Success);
  EXPECT_THAT(Web.Requests.at(0).Url, EndsWith("/GameServerConfig/23"));
  EXPECT_THAT(Web.Requests.at(1).Url, EndsWith("/GameConnectionInfo/KR/23"));
  EXPECT_EQ(Web.Requests[0].TimeoutSeconds, 30);
  EXPECT_EQ(Profile.GuestAuthUrl, Server.BaseUrl + "/guest");
  EXPECT_EQ(Profile.RequiredAppVersionMax, Version::AppVersion);
  EXPECT_EQ(Profile.ResolveGameService(), (IPEndPoint{"127.0.0.1", Server.Port()}));
  Profile.SetConnectGameService(9);
  // No service answers to 9, so there is no end point, not an old one.
  EXPECT_FALSE(Profile.ResolveGameService());
}

TEST_F(ConfigTest, TellsOfMaintenanceExceptThroughTheFallback) {
  Site.ConfigOverrides = {{"result", 0},
                          {"reason", 99},
                          {"msg", "Back soon"},
                          {"remain", 150},
                          {"baseLink", ToBase64(AsBytes("https://example.org"))},
                          {"link", ToBase64(AsBytes("news"))}};
  const ServerConfigResult result = LoadConfig();
  EXPECT_TRUE(result.OnMaintenance && !result.Success);
  // 150 minutes are 2.5 hours and read as about 2, while 90 minutes, or 1.5 hours, read as about 2
  // as well: halves go to the even number.
  EXPECT_THAT(result.Message, AllOf(testing::StartsWith("Back soon\n"), HasSubstr("약 2시간")));
  EXPECT_EQ(result.LinkUrl, "https://example.org/ko/news");
  // A base link that is not a web address gives no link at all.
  EXPECT_EQ(VelmorUtility::MakeMaintenanceDetailLinkUrl(ToBase64(AsBytes("file:///bin")), "AAAA", {}), "");
  // The minutes left, roughly, at the edges of each wording.
  for (const auto& [minutes, said] :
       {std::pair(29, "30분 미만"), {30, "1시간 미만"}, {60, "1시간 미만"}, {61, "약 1시간"}, {90, "약 2시간"}}) {
    EXPECT_EQ(VelmorUtility::MakeMaintenanceMessage("Back soon", minutes, true),
              fmt::format("Back soon\n점검 종료까지 남은 시간 : {} (연장됨)", said))
        << minutes;
  }

  Site.ConnectionInfoOverrides = {{"result", int(ResultCode::ServiceCapacityFull)}, {"reason", 1}};
  EXPECT_EQ(LoadAddresses().Code, ResultCode::ServiceCapacityFull);
  EXPECT_EQ(LoadAddresses().Message, Nls::Str(MaintenanceReasonType::BugFix));

  // The overrides still announce maintenance, but a server error makes the client use its
  // fallback, which reports success.
  Web.Serve(Server.BaseUrl + "/GameServerConfig/23", "", 500);
  EXPECT_TRUE(LoadConfig().Success);
}

TEST_F(ConfigTest, FailsOnAnAnswerThatIsMissingOrUnreadable) {
  ExpectError("Exception.");
  ExpectError("Fail to connect.");
  // Unlike a server error, a body that arrives but cannot be read is a failure, and is not taken
  // for maintenance.
  for (const char* body : {"", "[]", R"({"connectionconfig": "AAAA"})"}) {
    Web.Serve(Server.BaseUrl + "/GameServerConfig/23", body);
    const ServerConfigResult result = LoadConfig();
    EXPECT_FALSE(result.Success || result.OnMaintenance) << body;
  }
  Web.Answers.clear();
  // Every request now fails in transport, so the fallback cannot help either.
  Web.Handler = [](auto&) { return HttpResponse{.TransportError = "down"}; };
  EXPECT_FALSE(LoadConfig().Success);
  EXPECT_EQ(LoadAddresses().Message, Nls::Str(ResultCode::LoginFail));
}

TEST(EndPoint, TakesNumericAddressesOnly) {
  const auto resolve = [](const char* text) {
    return ServerEndPointDataHelper::GetIPEndPoint(EndPointHelper::ParseEndPoint(text));
  };
  EXPECT_EQ(resolve("10.0.0.1:7000"), (IPEndPoint{"10.0.0.1", 7000}));
  // Without a port the result is 0, not a failure.
  EXPECT_EQ(resolve("10.0.0.1"), (IPEndPoint{"10.0.0.1", 0}));
  EXPECT_EQ(resolve("[::1]:80"), (IPEndPoint{"::1", 80}));
  // A host name is not looked up, and 65536 is one above the highest port; both give no end point.
  for (const char* text : {"localhost:80", "10.0.0.1:65536", ""}) EXPECT_FALSE(resolve(text)) << text;
  // Text that is not a plain number, or too large for one, raises an error instead. Signs and
  // spaces count as such text.
  for (const char* text : {"a:+1", "a: 1", "a:-1", "a:", "a:99999999999"}) EXPECT_ERROR(resolve(text), "Invalid port");
}

TEST_F(ConfigTest, TheTestServerSpeaksRealHttp) {
  const server::WebFront front(Server, 0);
  const auto http = MakeCurlHttpClient();
  const auto fetch = [&](HttpRequest request) {
    request.TimeoutSeconds = 20;
    const auto transfer = http->Send(std::move(request));
    // Client and server share this thread, so each turn has to poll both; polling the client alone
    // would wait for an answer that is never sent.
    for (; !transfer->IsDone(); Server.Poll()) http->Poll();
    return transfer->Response();
  };
  const std::string& base = Server.BaseUrl;
  EXPECT_THAT(fetch(HttpRequest::PostForm(base + "/guest/signup", {{"Version", "1.1"}})).Body, HasSubstr("token"));
  // The length is given because the text begins with a zero byte, which would otherwise end it at
  // once.
  EXPECT_TRUE(fetch(HttpRequest::Put(base + "/replays/a.replay", std::string("\0\1", 2))).Succeeded());
  EXPECT_EQ(fetch(HttpRequest::Get(base + "/replays/a.replay")).Body, std::string("\0\1", 2));
  EXPECT_THAT(fetch(HttpRequest::Get(base + "/bundles/windows/bundlelist.json.txt?t=1")).Body, HasSubstr("tables"));
  EXPECT_TRUE(fetch(HttpRequest::Get(base + "/bundles/windows/1/tables")).Succeeded());
  // Asks the server directly, because curl removes `..` from a path before sending it.
  EXPECT_EQ(Server.AnswerWeb(HttpRequest::Get(base + "/bundles/../1/../CMakeCache.txt")).Status, 404);
}

}  // namespace
}  // namespace velmor
