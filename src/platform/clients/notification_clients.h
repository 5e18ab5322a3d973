// The two ways in which a phone calls a player back: notices that the game schedules itself, and pushes from a remote
// service. The classes themselves are the answers of a device that has neither.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/events/signal.h"

namespace velmor {

// A real client keeps the completion it is given, so these take it by value even where the stand-in only calls it.
// NOLINTBEGIN(performance-unnecessary-value-param)

struct LocalNotification {
  int Id = 0;
  std::string Title;
  std::string Message;
  int Seconds = 0;
};

enum class ToastDuration { Short, Long };

class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;

  virtual bool IsAvailable() const { return false; }
  virtual void Schedule(const LocalNotification&) {}
  virtual void Cancel(int /*id*/) {}
  // Takes those that have fired out of the tray.
  virtual void HideAll() {}
  virtual void ClearReceivedMessages() {}
  virtual void ShowToast(const std::string& /*text*/, ToastDuration) {}
  // The id of the notification that started the game, in decimal; empty when none did.
  virtual void LoadLaunchNotificationId(std::function<void(const std::string&)> done) { done({}); }
};

class RemotePushClient {
 public:
  struct Notification {
    std::string Id;
    std::map<std::string, std::string> AdditionalData;
  };
  using IdsCompletion = std::function<void(const std::string& playerId, const std::string& pushToken)>;

  Signal<const Notification&> NotificationOpened;

  virtual ~RemotePushClient() = default;

  virtual void Initialize() {}
  virtual void RequestIds(IdsCompletion done) { done({}, {}); }
  virtual void SetSubscription(bool /*subscribed*/) {}
  virtual void ClearNotifications() {}
};

// NOLINTEND(performance-unnecessary-value-param)

}  // namespace velmor
