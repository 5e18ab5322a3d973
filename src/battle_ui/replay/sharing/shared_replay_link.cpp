/*
 * Turns the address text of a shared replay into a link, and fetches its file into a cache with
 * one folder for each day. Parse is the only way to get a link from text, so the day and the file
 * name have passed its tests before Address or CacheFolder builds anything from them.
 * ProcessDownloadReplayData asks the cache first and the server second, and stores only what
 * decodes as a replay.
 */
#include "battle_ui/replay/sharing/shared_replay_link.h"

#include "battle_ui/replay/store/replay_file.h"
#include "core/io/file.h"
#include "core/io/untrusted.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "engine/system/http.h"
#include "net/config/build_setting.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("SharedReplayBalloon");
constexpr size_t kDayLength = 8;

bool FailDownload(std::string_view reason) {
  kLog.Warn("ProcessDownloadReplayData, {0}", reason);
  G::UiManager().ShowSimpleMessageBox(Nls::Str("Failed to download replay data."));
  return false;
}

}  // namespace

std::optional<SharedReplayLink> SharedReplayLink::Parse(std::string_view replayUrl) {
  // The first character that is no digit must be a slash at index 8. "12345678/a" gives 8,
  // "1234567/a" gives 7, and digits alone give npos, so the index on the right is not reached
  // unless it is in range.
  if (replayUrl.find_first_not_of("0123456789") != kDayLength || replayUrl[kDayLength] != '/') return std::nullopt;
  const std::string_view fileName = replayUrl.substr(kDayLength + 1);
  // In an address, the last three would lead somewhere else than to a file of that name.
  if (!IsSafeFileName(fileName) || fileName.find_first_of("%?#") != std::string_view::npos) return std::nullopt;
  return SharedReplayLink(replayUrl.substr(0, kDayLength), fileName);
}

bool SharedReplayLink::IsExpired() const {
  const auto day =
      DateTime::ParseIso(Format("{0}-{1}-{2}T00:00:00", _day.substr(0, 4), _day.substr(4, 2), _day.substr(6)));
  // A day counts from its midnight. With 7 days to keep and a clock at noon on the 10th, the limit
  // is noon on the 3rd: the 3rd has expired and the 4th has not.
  return !day || *day <= Clock::ServiceNow().AddDays(-GameRule::Data().MaxReplayDataPreserveDays);
}

// Without a server the address begins with a slash, and the IsWebLink test of the download turns
// it down.
std::string SharedReplayLink::Address() const {
  const auto& server = G::Session().ServerEndPoint;
  return Format("{0}/{1}/{2}", server ? server->ReplayDataUrl : "", _day, _fileName);
}

std::filesystem::path SharedReplayLink::CacheFolder() const {
  return CommonConst::UserDataBasePath() / Constant::Replay::SharedDataPathBase / _day;
}

void SharedReplayLink::DeleteFromCache() const {
  std::error_code ignored;
  // With an error code this does not throw on a failing disk, so a folder that cannot be removed
  // does not disturb Init.
  std::filesystem::remove_all(CacheFolder(), ignored);
}

ValueTask<bool> ProcessDownloadReplayData(SharedReplayLink link) {
  std::error_code unreadable;
  // An error while looking counts as absent, and the download is tried.
  if (std::filesystem::exists(link.CachedFile(), unreadable)) co_return true;
  if (!IsWebLink(link.Address())) co_return FailDownload("the address is not http or https");

  HttpRequest request = HttpRequest::Get(link.Address());
  // The same limit that ReplayFile::Read puts on a file, so nothing is fetched that could not be
  // read back.
  request.MaxResponseBytes = ReplayFile::kMaxSize;
  const auto transfer = G::Http().Send(std::move(request));
  co_await transfer;
  const HttpResponse& response = transfer->Response();
  if (!response.Succeeded()) {
    co_return FailDownload(response.TransportError.empty() ? response.Body : response.TransportError);
  }

  try {
    // A body that does not decode is dropped, and the result is still true, since the download
    // itself worked. Callers notice when they read the file.
    if (ReplayFile::Decode(AsBytes(response.Body))) WriteFileAtomically(link.CachedFile(), response.Body);
  } catch (const std::system_error& error) {
    co_return FailDownload(error.what());
  }
  co_return true;
}

}  // namespace velmor
