#pragma once

#include "platform/analytics/services/analytics_service.h"
#include "platform/clients/analytics_clients.h"

namespace velmor {

// The general back end, which takes every event with its parameters. What it refuses is logged and not tried again.
class EngineAnalyticsService : public AnalyticsService {
 public:
  explicit EngineAnalyticsService(EngineAnalyticsClient& client);

  void SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SendIapEvent(const IapEvent& purchase) override;
  void SetGender(Analytics::Gender gender) override;
  void SetBirthYear(int birthYear) override { SetStatus(_client.SetUserBirthYear(birthYear)); }
  void SetUserID(const std::string& id) override { SetStatus(_client.SetUserId(id)); }
  void Flush() override { SetStatus(_client.FlushEvents()); }

 private:
  void SetStatus(EngineAnalyticsClient::Result result);

  EngineAnalyticsClient& _client;
};

}  // namespace velmor
