// Schedules local notifications and remembers those that have not fired, so that even a later run can cancel them.
// The list and the counter that the ids come from are kept in the preferences.
#pragma once

#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "platform/clients/notification_clients.h"

namespace velmor {

struct PendingLocalNotification {
  int Id = 0;
  std::string Title;
  std::string Message;
  // On the device's local clock.
  DateTime FireDate;

  bool operator==(const PendingLocalNotification&) const = default;
};

class WrappedAndroidNotificationManager : public Referable {
 public:
  explicit WrappedAndroidNotificationManager(NotificationScheduler& scheduler) : _scheduler(scheduler) {}

  Signal<int> OnNotificationIdLoaded;

  // Gives the notification's id, or 0 on a device that cannot show one.
  int ScheduleLocalNotification(std::string title, std::string message, int seconds);
  int ScheduleLocalNotification(const LocalNotification& notification);
  void CancelLocalNotification(int id, bool clearFromPrefs);
  void CancelAllLocalNotifications();
  void HideAllNotifications() { _scheduler.HideAll(); }
  void ShowToastNotification(const std::string& text, ToastDuration duration = ToastDuration::Short);
  // Raises `OnNotificationIdLoaded` if a notification started the game.
  void LocadAppLaunchNotificationId();

  static int GetNextId();
  // Those that have fired are left out unless `includeAll`.
  static std::vector<PendingLocalNotification> LoadPendingNotifications(bool includeAll = false);
  static void SaveNotifications(const std::vector<PendingLocalNotification>& notifications);

 private:
  bool IsSupported() const;

  NotificationScheduler& _scheduler;
};

}  // namespace velmor
