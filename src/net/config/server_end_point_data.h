// One server profile, and what its load balancer says about it: where the services are, which versions they accept, and
// which game service to connect to. The login makes one, runs its two downloads and keeps it in the session.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/locale/language_code.h"
#include "core/records/json.h"
#include "core/ref.h"
#include "core/tasks/task.h"
#include "data/enums/result_code.h"
#include "net/transport/end_point.h"

namespace velmor {

// With neither flag set, the transfer failed or the answer could not be read.
struct ServerConfigResult {
  bool Success = false;
  bool OnMaintenance = false;
  // Either may be empty.
  std::string Message;
  std::string LinkUrl;
  // The server's own verdict, when it gave one other than `Ok`.
  std::optional<ResultCode> Code;
};

class ServerEndPointData : public Referable {
 public:
  // An empty name is "Localhost". Throws std::invalid_argument for one that `NetSettings` does not list.
  explicit ServerEndPointData(std::string name);

  std::string Name;
  std::string LoadBalanceUrl;

  std::string ReportUrl;
  std::string GuestAuthUrl;
  std::string AssetBundleUrl;
  std::string ResourceUrl;
  std::string ReplayDataUrl;
  int RequiredAppVersionMin = 0;
  int RequiredAppVersionMax = 0;

  std::map<int, std::string> GameServiceAddrs;
  int GameServiceId = 0;

  // Fills the addresses and the version window.
  ValueTask<ServerConfigResult> ProcessLoadGameServerConfig(LanguageCode language);
  // Fills the game services.
  ValueTask<ServerConfigResult> ProcessLoadGameServerAddr(LanguageCode language);

  void SetConnectGameService(int serviceId) { GameServiceId = serviceId; }
  // Empty for an id that is not in the list.
  std::string GameServiceAddr() const;
  // Nothing, and a line in the log, when that address is missing or faulty.
  std::optional<IPEndPoint> ResolveGameService() const;

 private:
  void ReadConnectionConfig(const Json& config);
  void ReadGameServices(const Json& info);
};

}  // namespace velmor
