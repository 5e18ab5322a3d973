// One analytics back end. It is offered only the events whose names it has registered; purchases and what is known
// about the user go to all of them, and each takes what it has a use for.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/ref.h"
#include "platform/analytics/analytics_event.h"

namespace velmor {

VELMOR_ENUM(AnalyticsServiceKind, int, NONE, GOOGLE, FACEBOOK, ENGINE, ATTRIBUTION, IN_HOUSE, INVALID);

namespace Analytics {
VELMOR_ENUM(Gender, int, NONE, MALE, FEMALE, UNKNOWN);
VELMOR_ENUM(Status, int, SUCCESS, NOT_INITIALIZED, DISABLED, TOO_MANY_ITEMS, SIZELIMIT_REACHED, TOO_MANY_REQUESTS,
            INVALID_DATA, UNSUPPORTED_PLATFORM, UNREGISTERED_EVENTNAME, UNKNOWN_ERROR);
}  // namespace Analytics

// A purchase for money that the game server has accepted. Never log the receipt or the signature.
struct IapEvent {
  std::string ProductId;
  float Amount = 0;
  std::string Currency;
  std::string ReceiptKey;
  std::string Receipt;
  std::string Signature;
};

class AnalyticsService : public Referable {
 public:
  // Of the last call.
  Analytics::Status Status{};

  virtual ~AnalyticsService() = default;

  // A service that has registered no name takes them all.
  bool IsRegisteredEventName(std::string_view name) const {
    return _registeredEventNames.empty() || _registeredEventNames.contains(name);
  }

  virtual void SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SendIapEvent(const IapEvent& purchase) = 0;
  virtual void SetGender(Analytics::Gender) {}
  virtual void SetBirthYear(int) {}
  virtual void SetUserID(const std::string&) {}
  virtual void Flush() {}
  virtual void OnApplicationResumed() {}

 protected:
  explicit AnalyticsService(const std::vector<CustomEventName>& names) {
    for (const CustomEventName name : names) _registeredEventNames.emplace(EnumName(name));
  }

 private:
  std::set<std::string, std::less<>> _registeredEventNames;
};

}  // namespace velmor
