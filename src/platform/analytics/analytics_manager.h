// The one entrance for analytics. It hands each event to the back ends that take its name, in the order in which they
// were made ready. The static calls go to the installed manager, and do nothing when there is none.
//
//   AnalyticsManager::SendCustomEvent(CustomEventName::StartMatching, {{"Level", level}, {"Tier", tier}});
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/service.h"
#include "platform/analytics/services/analytics_service.h"

namespace velmor {

struct PlatformClients;

class AnalyticsManager : public Referable {
 public:
  // The engine's, the attribution and the Facebook service are ready from here on; the attribution one only on a device
  // that has its back end, and otherwise from a later `SetReady`.
  explicit AnalyticsManager(const PlatformClients& clients);

  static void SendCustomEvent(CustomEventName name, const AnalyticsParameters& parameters = {});
  static void SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  static void SendIapEvent(const IapEvent& purchase);
  static void SetGender(Analytics::Gender gender);
  static void SetBirthYear(int birthYear);
  static void SetUserID(const std::string& id);
  // Keeps ASCII letters, digits and `_&-.=`.
  static std::string RemoveSpecialCharacters(std::string_view input);

  // Makes the service of that kind unless it exists. False for a kind that has none.
  bool SetReady(AnalyticsServiceKind kind);
  bool IsAnalyticsServiceReady(AnalyticsServiceKind kind) const { return GetAnalyticsService(kind) != nullptr; }
  AnalyticsService* GetAnalyticsService(AnalyticsServiceKind kind) const;

 private:
  static std::vector<AnalyticsService*> InstalledServices();

  const PlatformClients& _clients;
  std::vector<std::pair<AnalyticsServiceKind, std::unique_ptr<AnalyticsService>>> _services;
};

namespace G {
inline velmor::AnalyticsManager& AnalyticsManager() { return Installed<velmor::AnalyticsManager>::Get(); }
}  // namespace G

}  // namespace velmor
