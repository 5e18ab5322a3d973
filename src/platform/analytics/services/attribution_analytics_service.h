#pragma once

#include <cstdint>
#include <map>

#include "platform/analytics/services/analytics_service.h"

namespace velmor {

class AttributionClient;

// Tells the attribution service about sessions, purchases and a few milestones, and learns from it which advertisement
// brought the player here.
class AttributionAnalyticsService : public AnalyticsService {
 public:
  explicit AttributionAnalyticsService(AttributionClient& client);

  std::string InstallReferral;
  std::string AdvertiseId;
  int64_t InstallDate = 0;

  // Empty when the referral does not say.
  std::string InstallViaSource() const { return ReferralValue("utm_source"); }
  std::string InstallViaMedium() const { return ReferralValue("utm_medium"); }
  std::string InstallViaCampaign() const { return ReferralValue("utm_campaign"); }
  std::string InstallViaContent() const { return ReferralValue("utm_content"); }
  // True once for each installation.
  bool CheckForFirstTime();

  void SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SendIapEvent(const IapEvent& purchase) override;
  void OnApplicationResumed() override;

 private:
  std::string ReferralValue(const std::string& key) const;

  AttributionClient& _client;
  std::map<std::string, std::string> _installReferralValues;
};

}  // namespace velmor
