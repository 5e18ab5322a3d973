/*
 * Passes custom events and purchases on to the Facebook client, and initialises that client when
 * an activation comes before it is ready.
 */
#include "platform/analytics/services/facebook_analytics_service.h"

#include "platform/clients/facebook_client.h"

namespace velmor {

using enum CustomEventName;

FacebookAnalyticsService::FacebookAnalyticsService(FacebookClient& client)
    : AnalyticsService({EndGrantingPermissions, EndAssetLoading, StartLogin, EndLogin, StartTutorial, EndTutorial,
                        StartMultiplay, EndMultiplay, Ping, Fps}),
      _client(client) {}

void FacebookAnalyticsService::ActivateApp(FacebookClient& client) {
  if (client.IsInitialized()) return client.LogActivation();
  // The client is captured by reference, so it must outlive its initialisation. The completion
  // also runs after a failure, hence the second check.
  client.Initialize([&client] {
    if (client.IsInitialized()) client.LogActivation();
  });
}

void FacebookAnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  _client.LogEvent(name, parameters);
}

void FacebookAnalyticsService::SendIapEvent(const IapEvent& purchase) {
  _client.LogPurchase(purchase.Amount, purchase.Currency, {{"productId", purchase.ProductId}});
}

}  // namespace velmor
