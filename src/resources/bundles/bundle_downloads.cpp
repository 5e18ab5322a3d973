#include "resources/bundles/bundle_downloads.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/time/frame_time.h"
#include "core/time/time_source.h"
#include "engine/system/device.h"
#include "engine/system/http.h"
#include "resources/bundles/asset_bundle.h"
#include "resources/bundles/bundle_cache.h"
#include "resources/bundles/bundle_list.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr float kListTimeoutSeconds = 60;
// A bundle has no time-out of its own, only this limit on a transfer that has stopped.
constexpr float kStallTimeoutSeconds = 10;
constexpr size_t kMaxListSize = 4 << 20;

// The time in the address gets it past any cache on the way.
HttpRequest UncachedRequest(const std::string& url) {
  const TimeSpan sinceEpoch = G::TimeSource().UtcNow() - DateTime::UnixEpoch();
  return {.Url = fmt::format("{}?t={}", url, static_cast<int64_t>(sinceEpoch.TotalSeconds())),
          .Headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}},
          .TimeoutSeconds = kListTimeoutSeconds,
          .MaxResponseBytes = kMaxListSize};
}

void WarnOfFailure(const HttpResponse& response, const std::string& bundleName, float elapsed) {
  if (G::Device().IsNetworkReachable()) {
    kLog.Warn(
        "AssetBundleDownloadOperation Error : Error={0}, Country={1}, Internet={2}, TimeOutSeconds={3}, Elpased={4}, "
        "AssetBundleName={5}, ResponseCode={6}",
        response.Error(), G::Device().Info.Country, true, kStallTimeoutSeconds, elapsed, bundleName, response.Status);
  } else {
    kLog.Warn("AssetBundleDownloadOperation Error : {0}, {1}, elapsedTime={2}, internet={3}", response.Error(),
              bundleName, elapsed, false);
  }
}

}  // namespace

ValueTask<ListDownload> DownloadBundleList(std::string url) {
  const float startTime = G::Time().RealTime();
  const auto transfer = G::Http().Send(UncachedRequest(url));
  co_await transfer;

  const HttpResponse& response = transfer->Response();
  // Only a transfer that failed is the game's error; whatever the server answered is read as a list, and a page that
  // is none, such as that of a bad status, fails as a list.
  if (!response.TransportError.empty()) {
    kLog.GameErrorFormat(
        "Update", "DownloadBundleListOperation Error",
        "Error={0}, Country{1}, Internet={2}, TimeOutSeconds={3}, Elpased={4}, Url={5}, ResposeCode={6}",
        response.TransportError, G::Device().Info.Country, G::Device().IsNetworkReachable(), kListTimeoutSeconds,
        G::Time().RealTime() - startTime, url, response.Status);
    co_return {};
  }
  try {
    co_return {.IsError = false, .List = DeserializeAssetBundleListInfo(response.Body)};
  } catch (const SerializationError& fault) {
    kLog.Warn("The bundle list from {0} cannot be read (status {1}): {2}", url, response.Status, fault.what());
  }
  co_return {};
}

ValueTask<std::string> DownloadBundle(std::string url, AssetBundleInfo info, std::function<void(uint64_t)> onProgress) {
  const float startTime = G::Time().RealTime();
  const auto transfer = G::Http().Send({.Url = url, .MaxResponseBytes = static_cast<size_t>(info.Size)});
  uint64_t received = 0;
  for (float lastByteTime = startTime; !transfer->IsDone(); co_await NextFrame{}) {
    if (transfer->ReceivedBytes > received) lastByteTime = G::Time().RealTime();
    received = transfer->ReceivedBytes;
    if (received > 0) onProgress(received);
    if (G::Time().RealTime() - lastByteTime > kStallTimeoutSeconds) {
      kLog.Info("AssetBundleDownloadOperation Timeout Error : {0}, {1}, internet={2}, timeout={3}", "", info.Name,
                G::Device().IsNetworkReachable(), kStallTimeoutSeconds);
      co_return "";
    }
  }

  HttpResponse& response = transfer->Response();
  if (!response.Succeeded()) {
    WarnOfFailure(response, info.Name, G::Time().RealTime() - startTime);
    co_return "";
  }
  if (!BundleCache::Matches(info, response.Body) || !AssetBundle::Open(response.Body)) {
    kLog.Error("{0} is not a valid asset bundle.", info.Name);
    co_return "";
  }
  // A small bundle arrives within one frame, and would never be counted otherwise.
  onProgress(response.Body.size());
  co_return std::move(response.Body);
}

}  // namespace velmor
