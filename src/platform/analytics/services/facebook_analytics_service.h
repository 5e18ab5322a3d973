#pragma once

#include "platform/analytics/services/analytics_service.h"

namespace velmor {

class FacebookClient;

// Logs activations, purchases and a few milestones as Facebook application events. It never sees a receipt.
class FacebookAnalyticsService : public AnalyticsService {
 public:
  explicit FacebookAnalyticsService(FacebookClient& client);

  // Initialises the client first if it has to.
  static void ActivateApp(FacebookClient& client);

  void SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SendIapEvent(const IapEvent& purchase) override;
  void OnApplicationResumed() override { ActivateApp(_client); }

 private:
  FacebookClient& _client;
};

}  // namespace velmor
