/*
 * Stores each switch in the preferences and carries it through to the object behind it: the local
 * one gates scheduling and cancels what is pending, the remote one drives the subscription. The
 * constructor subscribes and asks for ids, and the answer comes to `OnIdsAvailable`, where the
 * token flag is set. Remote notifications count as active only with both that flag and the switch.
 */
#include "platform/game_service/notification_switches.h"

#include "engine/system/preferences.h"

namespace velmor {
namespace {

constexpr char kLocalPushKey[] = "GameServiceLocalPush";
constexpr char kRemotePushKey[] = "GameServiceRemotePush";

bool IsSwitchedOn(std::string_view key) { return G::Preferences().GetInt(key, 1) == 1; }

}  // namespace

NotificationSwitches::NotificationSwitches(NotificationScheduler& scheduler, RemotePushClient& remotePush)
    : _scheduler(scheduler), _remotePush(remotePush), _local(scheduler) {
  _remotePush.Initialize();
  _remotePush.NotificationOpened.Add(this, [this](const RemotePushClient::Notification& opened) {
    RemotePushLastMessage = opened.Id;
    RemotePushLastAdditionalData = opened.AdditionalData;
  });
  _remotePush.SetSubscription(IsSwitchedOn(kRemotePushKey));
  RequestIds();
}

bool NotificationSwitches::ActiveLocalNotifications() const { return IsSwitchedOn(kLocalPushKey); }

void NotificationSwitches::SetActiveLocalNotifications(bool active) {
  G::Preferences().SetInt(kLocalPushKey, active);
  if (!active) CancelAllLocalNotification();
}

void NotificationSwitches::ScheduleLocalNotification(std::string title, std::string message, int timeInSecs) {
  if (!ActiveLocalNotifications()) return;
  // Held in memory only, so it starts as false in a new run even if the preferences still list
  // pending notifications.
  _isLocalPushScheduled = true;
  _local.ScheduleLocalNotification(std::move(title), std::move(message), timeInSecs);
}

void NotificationSwitches::CancelAllLocalNotification() {
  _local.CancelAllLocalNotifications();
  _isLocalPushScheduled = false;
}

bool NotificationSwitches::ActiveRemoteNotifications() const {
  return _isReceivedValidPushToken && IsSwitchedOn(kRemotePushKey);
}

void NotificationSwitches::SetActiveRemoteNotifications(bool active) {
  // Stored first, because the ids may come at once and their listeners read the switch.
  G::Preferences().SetInt(kRemotePushKey, active);
  _remotePush.SetSubscription(active);
  if (active && !_isReceivedValidPushToken) RequestIds();
}

void NotificationSwitches::RequestIds() {
  _remotePush.RequestIds(WeakCallback(this, &NotificationSwitches::OnIdsAvailable));
}

void NotificationSwitches::OnIdsAvailable(const std::string&, const std::string& pushToken) {
  // Set before the signal, since a listener may ask for `ActiveRemoteNotifications`. After an
  // empty token the listeners stay for the next answer.
  _isReceivedValidPushToken = !pushToken.empty();
  _idsAvailable(_isReceivedValidPushToken);
  if (_isReceivedValidPushToken) _idsAvailable.Clear();
}

}  // namespace velmor
