/*
 * Asks a load balancer for its configuration and its game services, and turns the answers into
 * fields and a ServerConfigResult. Both downloads take the same path: fetch, unwrap and decrypt
 * the JSON, look at the result code, then either fill the fields or describe the maintenance.
 * Failed transfers and unreadable answers are logged and end in a result with neither flag set.
 * The address of the game service comes from the second download, so it can be resolved only after
 * that.
 */
#include "net/config/server_end_point_data.h"

#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/records/json_helper.h"
#include "engine/system/device.h"
#include "engine/system/http.h"
#include "engine/system/system_utility.h"
#include "net/config/maintenance.h"
#include "net/config/net_settings.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr float kTimeoutSeconds = 30;
// 1,048,576 bytes.
constexpr size_t kMaxAnswerBytes = 1 << 20;

std::shared_ptr<HttpTransfer> Download(std::string url) {
  return G::Http().Send(
      {.Url = std::move(url), .TimeoutSeconds = kTimeoutSeconds, .MaxResponseBytes = kMaxAnswerBytes});
}

// There are two layers of JSON: the body is an object whose member `key` holds encrypted text, and
// that text decrypts to the JSON returned here. `key` names the member and is not the cipher key.
Json Decrypt(const HttpResponse& response, std::string_view key) {
  return Json::Parse(AesEncryptor::AesDecryptOrThrow(Json::Parse(response.Body).At(key).AsString(),
                                                     G::Passphrases().LoadBalanceControllerAesKey));
}

// A missing member and a null one both give an empty text, so optional members do not make an
// answer unreadable.
std::string TextOrEmpty(const Json& object, std::string_view key) {
  const Json* value = object.Find(key);
  return value && !value->IsNull() ? value->AsString() : std::string();
}

ResultCode ResultOf(const Json& answer) { return ResultCode(answer.At("result").AsInt()); }

// Used for each result code other than Ok, so the caller gets that code along with the texts.
ServerConfigResult ReadMaintenance(const Json& answer, LanguageCode language) {
  const auto reason = MaintenanceReasonType(answer.At("reason").AsInt());
  // Only Etc shows the server's own text, which may be missing; the other reasons have a text in
  // the client.
  std::string message = reason == MaintenanceReasonType::Etc ? TextOrEmpty(answer, "msg") : Nls::Str(reason);
  // The remaining time is added only to an existing message, so it is never shown on its own. A
  // missing `delayed` counts as not delayed.
  if (const Json* remain = answer.Find("remain"); remain && !message.empty()) {
    const Json* delayed = answer.Find("delayed");
    message = VelmorUtility::MakeMaintenanceMessage(message, remain->AsInt(), delayed && delayed->AsInt() == 1);
  }
  return {.OnMaintenance = true,
          .Message = std::move(message),
          .LinkUrl = VelmorUtility::MakeMaintenanceDetailLinkUrl(TextOrEmpty(answer, "baseLink"),
                                                                 TextOrEmpty(answer, "link"), language),
          .Code = ResultOf(answer)};
}

void LogTransferError(std::string_view source, std::string_view message, const HttpResponse& response) {
  // Without a network the failure is the player's connection, so a warning is enough. Past this
  // line the network is reachable, which is why the report below gives a constant true.
  if (!G::Device().IsNetworkReachable()) return kLog.Warn("{} Internet=false, Error={}", source, response.Error());
  kLog.GameErrorFormat(source, message, "Country={0}, Internet={1}, Error={2}", SystemUtility::GetCountry(), true,
                       response.Error());
}

// Reports the size of the body and not its content.
void LogUnreadable(std::string_view source, const HttpResponse& response, const std::exception& error) {
  kLog.GameErrorFormat(source, "Exception.", "Internet={0}, Bytes={1}, Exception={2}", G::Device().IsNetworkReachable(),
                       response.Body.size(), error.what());
}

}  // namespace

ServerEndPointData::ServerEndPointData(std::string name) : Name(name.empty() ? "Localhost" : std::move(name)) {
  // The lookup uses the member and not the parameter, which may have been moved from by now.
  const auto& profiles = G::NetSettings().Profiles;
  const auto profile = std::ranges::find(profiles, Name, &NetSettings::Profile::Name);
  if (profile == profiles.end()) throw std::invalid_argument("Illegal argument name=" + Name);
  // This is a copy, so changing the settings later does not reach an object that already exists.
  LoadBalanceUrl = profile->LoadBalanceUrl;
}

ValueTask<ServerConfigResult> ServerEndPointData::ProcessLoadGameServerConfig(LanguageCode language) {
  auto transfer = Download(fmt::format("{}/GameServerConfig/{}", LoadBalanceUrl, int(language)));
  co_await transfer;
  // An older load balancer has only this address, whose answer never announces maintenance.
  const bool isFallback = !transfer->Response().Succeeded();
  if (isFallback) {
    transfer = Download(LoadBalanceUrl + "/ServerConnectionConfig");
    co_await transfer;
  }

  // Taken only now, because the fallback may have replaced the transfer; it belongs to whichever
  // download came last.
  const HttpResponse& response = transfer->Response();
  if (!response.Succeeded()) {
    LogTransferError(">>ProcessLoadGameServerConfig", "Fail to connect.", response);
    co_return {};
  }
  try {
    const Json config = Decrypt(response, "connectionconfig");
    // The fallback's answer is not asked for a result code, so it may lack one and goes straight
    // to the fields.
    if (!isFallback && ResultOf(config) != ResultCode::Ok) co_return ReadMaintenance(config, language);
    // The fields are set one by one, so an answer that fails halfway leaves the earlier ones
    // changed. Rely on them only after Success.
    ReadConnectionConfig(config);
    co_return {.Success = true};
  } catch (const SerializationError& error) {
    LogUnreadable("ProcessLoadGameServerConfig", response, error);
    co_return {};
  }
}

ValueTask<ServerConfigResult> ServerEndPointData::ProcessLoadGameServerAddr(LanguageCode language) {
  // The country and the language are part of the path, so the load balancer can answer differently
  // for each.
  const auto transfer =
      Download(fmt::format("{}/GameConnectionInfo/{}/{}", LoadBalanceUrl, SystemUtility::GetCountry(), int(language)));
  co_await transfer;

  const HttpResponse& response = transfer->Response();
  // Both ways of failing return this one. Unlike the first download, whose failure has no text, it
  // brings a message to show.
  const ServerConfigResult failure{.Message = Nls::Str(ResultCode::LoginFail)};
  if (!response.Succeeded()) {
    LogTransferError("ProcessLoadGameServerAddr", "Exception.", response);
    co_return failure;
  }
  try {
    const Json info = Decrypt(response, "gameconnectioninfo");
    // Checked before the services are read, so a maintenance answer leaves the earlier list and id
    // alone.
    if (ResultOf(info) != ResultCode::Ok) co_return ReadMaintenance(info, language);
    ReadGameServices(info);
    co_return {.Success = true};
  } catch (const SerializationError& error) {
    LogUnreadable("ProcessLoadGameServerAddr", response, error);
    co_return failure;
  }
}

// Of these members, only the replay address may be missing or null.
void ServerEndPointData::ReadConnectionConfig(const Json& config) {
  ReportUrl = config.At("reporturl").AsString();
  GuestAuthUrl = config.At("guestauthurl").AsString();
  AssetBundleUrl = config.At("assetbundleurl").AsString();
  RequiredAppVersionMin = config.At("appversionmin").AsInt();
  RequiredAppVersionMax = config.At("appversionmax").AsInt();
  ResourceUrl = config.At("resourceurl").AsString();
  ReplayDataUrl = TextOrEmpty(config, "replaydataurl");
}

void ServerEndPointData::ReadGameServices(const Json& info) {
  GameServiceId = info.At("gameserverid").AsInt();
  // The list is a text that holds JSON of its own, so it is parsed a second time, into addresses
  // by service id. Nothing checks here that the id just read is among them.
  GameServiceAddrs = JsonHelper::DeserializeObject<std::map<int, std::string>>(info.At("gameserveraddrs").AsString());
}

// Looks the id up on each call, so it follows a later SetConnectGameService.
std::string ServerEndPointData::GameServiceAddr() const {
  const auto found = GameServiceAddrs.find(GameServiceId);
  return found == GameServiceAddrs.end() ? std::string() : found->second;
}

// An id without an address goes on as an empty text and is left to the parser to reject, so a
// missing and a faulty address end in the same catch.
std::optional<IPEndPoint> ServerEndPointData::ResolveGameService() const {
  try {
    return ServerEndPointDataHelper::GetIPEndPoint(EndPointHelper::ParseEndPoint(GameServiceAddr()));
  } catch (const std::invalid_argument& error) {
    kLog.Info("The address of game service {} is faulty: {}", GameServiceId, error.what());
    return std::nullopt;
  }
}

}  // namespace velmor
