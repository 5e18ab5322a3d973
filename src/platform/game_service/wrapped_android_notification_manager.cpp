/*
 * Hands notifications to the scheduler and mirrors them in one preference string, since cancelling
 * needs the ids. Scheduling and cancelling load that list, change it and write it back whole. An
 * entry is four fields packed in Base64, and entries are joined by a single bar. Loading drops
 * entries that are broken or past their time, so the next save also removes them from the
 * preferences.
 */
#include "platform/game_service/wrapped_android_notification_manager.h"

#include <fmt/format.h>

#include "core/io/bytes.h"
#include "core/records/json_helper.h"
#include "core/text/strings.h"
#include "core/text/utf.h"
#include "core/time/time_source.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "platform/platform_settings.h"

namespace velmor {
namespace {

constexpr char kLastIdKey[] = "AndroidNotificationManagerKey_ID";
constexpr char kPendingKey[] = "AndroidNotificationManagerKey";
constexpr std::string_view kFieldSeparator = "|||";
constexpr int kMinimumApiLevel = 19;

// From a description such as "Android OS 4.4.2 / API-19 (KOT49H)".
std::optional<int> ApiLevel(std::string_view system) {
  // "API-19 (KOT49H)" is cut at the space to "API-19" and then at the dash, which gives 19. Text
  // without "API" or without a dash gives no level.
  const size_t start = system.find("API");
  if (start == system.npos) return std::nullopt;
  const auto parts = Split(SplitOnce(system.substr(start), ' ').first, '-');
  return parts.size() < 2 ? std::nullopt : ParseNumber<int>(parts[1]);
}

std::string Encode(const PendingLocalNotification& pending) {
  // Base64 contains no '|', so bars in a title or message cannot be mistaken for the one between
  // entries. Id 7 with "Hi" and "Come back" is packed as "7|||Hi|||Come back|||" followed by the
  // ticks.
  return ToBase64(AsBytes(fmt::format("{1}{0}{2}{0}{3}{0}{4}", kFieldSeparator, pending.Id, pending.Title,
                                      pending.Message, pending.FireDate.Ticks)));
}

// Keeps empty fields, so the positions hold when a title is empty: "7||||||x" gives "7", "" and
// "x".
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  for (size_t end = text.find(kFieldSeparator); end != text.npos; end = text.find(kFieldSeparator)) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + kFieldSeparator.size());
  }
  fields.emplace_back(text);
  return fields;
}

// Gives nothing for an entry that cannot be read, so that the loader can skip it and keep the
// others.
std::optional<PendingLocalNotification> Decode(std::string_view encoded) {
  Bytes bytes;
  try {
    bytes = FromBase64(encoded);
  } catch (const SerializationError&) {
    return std::nullopt;
  }
  const std::vector<std::string> fields = SplitFields(AsText(bytes));
  if (!IsValidUtf8(AsText(bytes)) || fields.size() < 4) return std::nullopt;
  const auto id = ParseNumber<int>(fields[0]);
  const auto ticks = ParseNumber<int64_t>(fields[3]);
  if (!id || !ticks) return std::nullopt;
  return PendingLocalNotification{*id, fields[1], fields[2], DateTime{*ticks, DateTimeKind::Local}};
}

}  // namespace

int WrappedAndroidNotificationManager::ScheduleLocalNotification(std::string title, std::string message, int seconds) {
  if (!IsSupported()) return 0;
  // The id is drawn only after the support check, so an unsupported device does not use up
  // numbers.
  return ScheduleLocalNotification({GetNextId(), std::move(title), std::move(message), seconds});
}

int WrappedAndroidNotificationManager::ScheduleLocalNotification(const LocalNotification& notification) {
  _scheduler.Schedule(notification);
  std::vector<PendingLocalNotification> pending = LoadPendingNotifications();
  // The delay becomes a point in time, because a later run has to tell whether it has passed: 90
  // seconds set at 12:00:00 are stored as 12:01:30.
  pending.push_back({notification.Id, notification.Title, notification.Message,
                     G::TimeSource().LocalNow().AddSeconds(notification.Seconds)});
  SaveNotifications(pending);
  return notification.Id;
}

// Without `clearFromPrefs` the entry stays in the stored list until its time has passed and a
// later save leaves it out.
void WrappedAndroidNotificationManager::CancelLocalNotification(int id, bool clearFromPrefs) {
  _scheduler.Cancel(id);
  if (!clearFromPrefs) return;
  std::vector<PendingLocalNotification> pending = LoadPendingNotifications();
  std::erase_if(pending, [id](const PendingLocalNotification& notification) { return notification.Id == id; });
  SaveNotifications(pending);
}

void WrappedAndroidNotificationManager::CancelAllLocalNotifications() {
  if (!IsSupported()) return;
  for (const PendingLocalNotification& pending : LoadPendingNotifications()) _scheduler.Cancel(pending.Id);
  SaveNotifications({});
}

void WrappedAndroidNotificationManager::ShowToastNotification(const std::string& text, ToastDuration duration) {
  _scheduler.ShowToast(text, duration);
}

void WrappedAndroidNotificationManager::LocadAppLaunchNotificationId() {
  _scheduler.LoadLaunchNotificationId(WeakCallback(this, [this](const std::string& data) {
    // Data that is not a number raises nothing.
    if (const auto id = ParseNumber<int>(data)) OnNotificationIdLoaded(*id);
  }));
}

int WrappedAndroidNotificationManager::GetNextId() {
  // With 41 stored, this stores and returns 42. The counter outlives the run, so a new id does not
  // collide with one still pending from an earlier run.
  const int id = G::Preferences().GetInt(kLastIdKey) + 1;
  G::Preferences().SetInt(kLastIdKey, id);
  return id;
}

std::vector<PendingLocalNotification> WrappedAndroidNotificationManager::LoadPendingNotifications(bool includeAll) {
  const std::string stored = G::Preferences().GetString(kPendingKey);
  const DateTime now = G::TimeSource().LocalNow();
  std::vector<PendingLocalNotification> notifications;
  for (const std::string_view encoded : Split(stored, '|')) {
    const auto pending = Decode(encoded);
    // A notification due at this very tick still counts as pending.
    if (pending && (includeAll || now <= pending->FireDate)) notifications.push_back(*pending);
  }
  return notifications;
}

void WrappedAndroidNotificationManager::SaveNotifications(const std::vector<PendingLocalNotification>& notifications) {
  if (notifications.empty()) return G::Preferences().DeleteKey(kPendingKey);
  std::vector<std::string> encoded;
  std::ranges::transform(notifications, std::back_inserter(encoded), Encode);
  G::Preferences().SetString(kPendingKey, Join(encoded, "|"));
}

// An Android that states level 18 is refused, while one whose level cannot be read falls back to
// 19 and passes. Other systems need only an available scheduler.
bool WrappedAndroidNotificationManager::IsSupported() const {
  if (!_scheduler.IsAvailable()) return false;
  if (G::PlatformSettings().Os != OsType::Android) return true;
  // Only the old versions are known to lack the service, and those do state their level.
  return ApiLevel(G::Device().Info.OperatingSystem).value_or(kMinimumApiLevel) >= kMinimumApiLevel;
}

}  // namespace velmor
