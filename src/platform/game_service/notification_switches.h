// The player's two switches for being called back to the game, and what stands behind each: local notifications that
// the game schedules when it is left, and the subscription to remote pushes. Both are on until switched off.
#pragma once

#include <map>
#include <string>

#include "platform/game_service/wrapped_android_notification_manager.h"

namespace velmor {

class NotificationSwitches : public Referable {
 public:
  NotificationSwitches(NotificationScheduler& scheduler, RemotePushClient& remotePush);

  // Of the remote notification that was opened last.
  std::string RemotePushLastMessage;
  std::map<std::string, std::string> RemotePushLastAdditionalData;

  bool ActiveLocalNotifications() const;
  // Switching them off cancels those that are pending.
  void SetActiveLocalNotifications(bool active);
  // Does nothing while they are switched off.
  void ScheduleLocalNotification(std::string title, std::string message, int timeInSecs);
  void CancelAllLocalNotification();
  bool IsLocalPushScheduled() const { return _isLocalPushScheduled; }
  void ClearLocalNotificationMessages() { _scheduler.ClearReceivedMessages(); }
  void Toast(const std::string& message) { _local.ShowToastNotification(message, ToastDuration::Long); }

  // False until the service has given this device a push token.
  bool ActiveRemoteNotifications() const;
  void SetActiveRemoteNotifications(bool active);
  bool IsReceivedValidPushToken() const { return _isReceivedValidPushToken; }
  void ClearPushNotificationMessages() { _remotePush.ClearNotifications(); }

  // `handler` hears whether each answer of the service held a token, until one does.
  template <class Owner, class Handler>
  void RegisterOnIdsAvailableEvent(Owner* owner, Handler handler) {
    if (!_isReceivedValidPushToken) _idsAvailable.Add(owner, std::move(handler));
  }

 private:
  void RequestIds();
  void OnIdsAvailable(const std::string& playerId, const std::string& pushToken);

  NotificationScheduler& _scheduler;
  RemotePushClient& _remotePush;
  WrappedAndroidNotificationManager _local;
  bool _isLocalPushScheduled = false;
  bool _isReceivedValidPushToken = false;
  Signal<bool> _idsAvailable;
};

}  // namespace velmor
