/*
 * Turns logged errors, saved reports and crash records into `ErrorItem`s, and sends each in a task
 * of its own. All three pass through `SendErrorOrSave`, which posts the item as a form and puts it
 * into a numbered preference slot if that does not succeed. `ReportSaved` empties those slots and
 * sends their contents down the same path, so a report that fails again is stored again.
 */
#include "platform/reports/client_error_reporter.h"

#include "core/log.h"
#include "core/logging/error_item.h"
#include "core/logging/log_memory_storage.h"
#include "core/records/json_helper.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "core/text/utf.h"
#include "engine/scene/engine.h"
#include "engine/system/device.h"
#include "engine/system/http.h"
#include "engine/system/preferences.h"
#include "net/config/net_settings.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"
#include "platform/clients/system_clients.h"
#include "resources/bundles/asset_bundle_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");
constexpr std::string_view kGameErrorPrefix = "[Game]";
constexpr std::string_view kConsoleDecoration = "[<b>G</b>] <color=red>(Error)</color> ";
// The report service knows a crash by this.
constexpr char kCrashMarker[] = "CrashReport";
constexpr int kMaxHistoryLength = 4000;
constexpr float kTimeoutSeconds = 30;

std::string SlotKey(int slot) { return fmt::format("Error_{}", slot); }

ErrorItem NewItem(std::string errorType, std::string log) {
  // An error may occur before the bundle manager is installed; the list version is then 0.
  const auto* bundles = Installed<AssetBundleManager>::Find();
  return {.BuildNumber = Version::BuildNumber,
          .AssetBundleListVersion = bundles ? bundles->AssetBundleListVersion() : 0,
          .ErrorType = std::move(errorType),
          .Log = std::move(log)};
}

// As many of the newest lines as fit, whole and oldest first.
std::string RecentLogHistory() {
  const LogMemoryStorage& storage = LogMemoryStorage::Instance();
  if (!storage.Installed()) return {};
  int fromId = 0;
  const auto entries = storage.GetLogs(fromId);
  std::string history;
  int length = 0;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const std::string line = Format("{0:hh:mm:ss} {1}\n", entry->Time, entry->Condition);
    // Counted in UTF-16 units, not bytes. With 3990 used, a line of 20 would make 4010, so the
    // history ends there, even if an older line were short enough to fit.
    length += Utf16Length(line);
    if (length > kMaxHistoryLength) break;
    history.insert(0, line);
  }
  return history;
}

// The build and bundle versions come from the item, so a report saved before an update still names
// the build that failed. The user id and device data are read at the time of sending.
HttpFields FormOf(const ErrorItem& item) {
  const DeviceInfo& device = G::Device().Info;
  return {{"Uid", std::to_string(G::Uid())},
          {"BuildNumber", std::to_string(item.BuildNumber)},
          {"AssetBundleVersion", std::to_string(item.AssetBundleListVersion)},
          {"ErrorType", item.ErrorType},
          {"Log", item.Log},
          {"Stack", item.Stack},
          {"Context", item.Context},
          {"LogHistory", item.LogHistory},
          {"Model", device.Model},
          {"SysOs", device.OperatingSystem},
          {"SysProcessor", device.Processor},
          {"SysGraphic", device.Graphics}};
}

void SaveError(const ErrorItem& item) {
  // Takes the first free slot. When all are in use the new report is dropped and the older ones
  // stay.
  for (int slot = 1; slot <= ClientErrorReporter::kMaxSavedErrorCount; ++slot) {
    if (G::Preferences().HasKey(SlotKey(slot))) continue;
    G::Preferences().SetString(SlotKey(slot), JsonHelper::SerializeObject(item));
    return G::Preferences().Save();
  }
}

Task SendErrorOrSave(ErrorItem item) {
  // Without a server profile or a report address there is nowhere to post, so the item goes
  // straight to a slot.
  if (const auto profile = G::Session().ServerEndPoint; profile && !profile->ReportUrl.empty()) {
    HttpRequest request = HttpRequest::PostForm(profile->ReportUrl + "/clienterror", FormOf(item));
    request.TimeoutSeconds = kTimeoutSeconds;
    const auto transfer = G::Http().Send(std::move(request));
    co_await transfer;
    if (transfer->Response().Succeeded()) co_return;
  }
  SaveError(item);
}

}  // namespace

void ClientErrorReporter::Report(std::string_view logString, std::string_view stackTrace) {
  // Tested on the text as it came, before anything is removed. "[Game]Oops" becomes type "Game"
  // with the log "Oops"; text without the prefix is "System", and an empty one "None".
  const bool isGameError = logString.starts_with(kGameErrorPrefix);
  std::string log = ReplaceAll(logString, kConsoleDecoration, "");
  if (isGameError) log = ReplaceAll(log, kGameErrorPrefix, "");

  ErrorItem item = NewItem(logString.empty() ? "None" : isGameError ? "Game" : "System", std::move(log));
  item.Stack = stackTrace;
  item.Context = _context;
  item.LogHistory = RecentLogHistory();
  G::AppTasks().Start(SendErrorOrSave(std::move(item)));
}

void ClientErrorReporter::ReportSaved() {
  for (int slot = 1; slot <= kMaxSavedErrorCount; ++slot) {
    if (!G::Preferences().HasKey(SlotKey(slot))) continue;
    const std::string text = G::Preferences().GetString(SlotKey(slot));
    // Freed before sending, so that a report that fails again finds room. It goes to this slot or
    // an earlier one, so the loop does not meet it twice. Text that cannot be parsed is gone for
    // good.
    G::Preferences().DeleteKey(SlotKey(slot));
    try {
      G::AppTasks().Start(SendErrorOrSave(JsonHelper::DeserializeObject<ErrorItem>(text)));
    } catch (const SerializationError& error) {
      kLog.Write(LogLevel::Error, "ClientErrorReporter.ReportSaved got exception.", error);
    }
  }
}

void ClientErrorReporter::ReportCrash() {
  for (std::string& crash : _crashes.TakeReports()) {
    ErrorItem item = NewItem("System", kCrashMarker);
    // The crash text travels in the history field, since the log field holds the marker. Stack and
    // context stay empty.
    item.LogHistory = std::move(crash);
    G::AppTasks().Start(SendErrorOrSave(std::move(item)));
  }
}

}  // namespace velmor
