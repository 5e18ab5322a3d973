/*
 * Registers the handlers that play the game's web side: sealed configuration answers, guest
 * sign-up, bundles from disk, and resources, replays and error reports held in memory. The
 * handlers read `WebState` when a request comes, so a test can change it between requests.
 * `MakeConfig` hands out addresses that lead back to the prefixes registered here, so both must
 * change together.
 */
#include "support/net/server/areas/web.h"

#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/io/file.h"
#include "core/io/untrusted.h"
#include "net/config/net_settings.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

constexpr int kServiceId = 1;

// An empty body still counts as found and gives 200; no body gives 404.
HttpResponse Found(std::optional<std::string> body) { return {body ? 200 : 404, std::move(body).value_or("")}; }

HttpResponse Find(const std::map<std::string, std::string>& files, const std::string& name) {
  return Found(files.contains(name) ? std::optional(files.at(name)) : std::nullopt);
}

HttpResponse Sealed(const char* key, Json answer, const Json::Object& overrides) {
  // The overrides go in before the encryption, since afterwards the answer is one opaque string
  // under `key`.
  for (const auto& [name, value] : overrides) answer.Set(name, value);
  const auto cipher = AesEncryptor::AesEncrypt(answer.Dump(), G::Passphrases().LoadBalanceControllerAesKey);
  return Found(Json(Json::Object{{key, cipher.value()}}).Dump());
}

Json::Object MakeConfig(const std::string& baseUrl) {
  return {{"result", 1},
          {"reporturl", baseUrl + "/report"},
          {"guestauthurl", baseUrl + "/guest"},
          {"assetbundleurl", baseUrl + "/bundles"},
          {"resourceurl", baseUrl + "/resources"},
          {"replaydataurl", baseUrl + "/replays"},
          {"appversionmin", 1},
          {"appversionmax", Version::AppVersion}};
}

// The addresses are a string that itself holds JSON, hence the doubled braces for fmt.
Json::Object MakeConnectionInfo(int port) {
  return {{"result", 1},
          {"gameserverid", kServiceId},
          {"gameserveraddrs", fmt::format(R"({{"{}": "127.0.0.1:{}"}})", kServiceId, port)}};
}

// A bundle's address has the list's version between the platform and the name; the build folder has one version only.
HttpResponse ReadBundle(const std::filesystem::path& folder, std::string path) {
  // From "android/12/ui.bundle" this drops "/12", positions 7 to 9, and leaves
  // "android/ui.bundle". With fewer than two slashes the path stays as it is.
  const size_t first = path.find('/'), second = path.find('/', first + 1);
  if (first != std::string::npos && second != std::string::npos) path.erase(first, second - first);
  // Checked after the cut, because this is the path that is opened; a refused one gives 404.
  return Found(IsSafeRelativePath(path) ? ReadFileText(folder / path) : std::nullopt);
}

}  // namespace

void AddWebArea(TestServer& server) {
  WebState& web = server.State<WebState>();
  for (const char* path : {"/GameServerConfig/", "/ServerConnectionConfig"}) {
    // The handler captures by reference and must not use `path`, which is gone before a request
    // comes.
    server.OnWeb(
        path, [&](auto&&...) { return Sealed("connectionconfig", MakeConfig(server.BaseUrl), web.ConfigOverrides); });
  }
  server.OnWeb("/GameConnectionInfo/", [&](auto&&...) {
    return Sealed("gameconnectioninfo", MakeConnectionInfo(server.Port()), web.ConnectionInfoOverrides);
  });
  server.OnWeb("/guest/signup", [&](auto&&...) {
    // A token from an earlier run of the program is not handed to somebody else: the number goes on from where that
    // run stopped when the server keeps a ledger, and the port is another when it does not.
    ++web.SignUpCount;
    // With a ledger that stopped at 7, the first guest of this run gets 8 while `SignUpCount` is
    // 1.
    const int number = server.NextSignUpNumber();
    return Found(fmt::format(R"({{"token": "guest-{0}-{1}", "name": "Guest{1}"}})", server.Port(), number));
  });
  server.OnWeb("/bundles/", [&](auto&, const std::string& path) { return ReadBundle(web.BundleFolder, path); });
  server.OnWeb("/resources/", [&](auto&, const std::string& path) { return Find(web.Resources, path); });
  server.OnWeb("/replays/", [&](const HttpRequest& request, const std::string& path) {
    if (request.Method != HttpMethod::Put) return Find(web.Replays, path);
    web.Replays[path] = request.Body;
    return Found("");
  });
  server.OnWeb("/report/", [&](const HttpRequest& request, auto&) {
    web.ErrorReports.push_back(request.Body);
    return Found("");
  });
}

}  // namespace velmor::server
