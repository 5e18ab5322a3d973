/*
 * Fans each analytics call out to the back ends held in one list, which the constructor fills and
 * `SetReady` extends. The static calls reach that list through `InstalledServices`, so a call
 * without an installed manager loops over nothing. Custom events are filtered by the names each
 * service has registered; purchases and facts about the user are not. The manager keeps only a
 * reference to the `PlatformClients`, which therefore has to outlive it.
 */
#include "platform/analytics/analytics_manager.h"

#include "core/text/strings.h"
#include "engine/scene/engine.h"
#include "platform/analytics/services/attribution_analytics_service.h"
#include "platform/analytics/services/engine_analytics_service.h"
#include "platform/analytics/services/facebook_analytics_service.h"
#include "platform/platform_clients.h"

namespace velmor {
namespace {

using enum AnalyticsServiceKind;

// The engine's and the Facebook client are dereferenced unchecked, so both must be set before
// their kind is asked for.
std::unique_ptr<AnalyticsService> CreateService(AnalyticsServiceKind kind, const PlatformClients& clients) {
  switch (kind) {
    case ENGINE:
      return std::make_unique<EngineAnalyticsService>(*clients.EngineAnalytics);
    case ATTRIBUTION:
      // A device may have no attribution back end yet, and so no service, until it is asked again.
      return clients.Attribution ? std::make_unique<AttributionAnalyticsService>(*clients.Attribution) : nullptr;
    case FACEBOOK:
      return std::make_unique<FacebookAnalyticsService>(*clients.Facebook);
    default:
      return nullptr;
  }
}

}  // namespace

AnalyticsManager::AnalyticsManager(const PlatformClients& clients) : _clients(clients) {
  // This order is also the order of sending. An attribution service that is made later is
  // appended, and so comes after Facebook.
  for (const AnalyticsServiceKind kind : {ENGINE, ATTRIBUTION, FACEBOOK}) SetReady(kind);
  G::Engine().Noticed.Add(this, [this](WindowNotice notice) {
    if (notice != WindowNotice::Resumed) return;
    for (const auto& [kind, service] : _services) service->OnApplicationResumed();
  });
}

void AnalyticsManager::SendCustomEvent(CustomEventName name, const AnalyticsParameters& parameters) {
  SendCustomEvent(std::string(EnumName(name)), parameters);
}

void AnalyticsManager::SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  for (AnalyticsService* service : InstalledServices()) {
    // The attribution service, for example, registers `StartMultiplay` but not `StartMatching`, so
    // the second passes it by.
    if (service->IsRegisteredEventName(name)) service->SendCustomEvent(name, parameters);
  }
}

void AnalyticsManager::SendIapEvent(const IapEvent& purchase) {
  for (AnalyticsService* service : InstalledServices()) service->SendIapEvent(purchase);
}

void AnalyticsManager::SetGender(Analytics::Gender gender) {
  for (AnalyticsService* service : InstalledServices()) service->SetGender(gender);
}

void AnalyticsManager::SetBirthYear(int birthYear) {
  for (AnalyticsService* service : InstalledServices()) service->SetBirthYear(birthYear);
}

void AnalyticsManager::SetUserID(const std::string& id) {
  for (AnalyticsService* service : InstalledServices()) service->SetUserID(id);
}

std::string AnalyticsManager::RemoveSpecialCharacters(std::string_view input) {
  std::string kept;
  for (const char c : input) {
    const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    // Works byte by byte, so a character of several UTF-8 bytes vanishes whole: "a b&c=é" becomes
    // "ab&c=".
    if (isAlphanumeric || Contains("_&-.=", {&c, 1})) kept += c;
  }
  return kept;
}

bool AnalyticsManager::SetReady(AnalyticsServiceKind kind) {
  // Keeps the list to one service per kind; a second one would send each event twice.
  if (IsAnalyticsServiceReady(kind)) return true;
  std::unique_ptr<AnalyticsService> service = CreateService(kind, _clients);
  if (!service) return false;
  _services.emplace_back(kind, std::move(service));
  return true;
}

AnalyticsService* AnalyticsManager::GetAnalyticsService(AnalyticsServiceKind kind) const {
  for (const auto& [serviceKind, service] : _services) {
    if (serviceKind == kind) return service.get();
  }
  return nullptr;
}

// Returns a copy of the pointers, so a loop over it stays valid even if a service is added
// meanwhile. The manager still owns the services.
std::vector<AnalyticsService*> AnalyticsManager::InstalledServices() {
  std::vector<AnalyticsService*> services;
  if (const AnalyticsManager* manager = Installed<AnalyticsManager>::Find()) {
    for (const auto& [kind, service] : manager->_services) services.push_back(service.get());
  }
  return services;
}

}  // namespace velmor
