/*
 * Hands events, purchases and the user's gender to the engine's analytics client. Each of these
 * calls passes its result to `SetStatus`, which translates it, keeps it in `Status` and logs a
 * failure.
 */
#include "platform/analytics/services/engine_analytics_service.h"

#include "core/log.h"

namespace velmor {
namespace {

using Result = EngineAnalyticsClient::Result;

constexpr Logger kLog("G");

// An empty list would also let every name through. Naming them all keeps out event names given as
// free text that are not in the enum.
std::vector<CustomEventName> EveryEventName() {
  std::vector<CustomEventName> names;
  for (const CustomEventName name : EnumValues<CustomEventName>()) {
    if (name != CustomEventName::None) names.push_back(name);
  }
  return names;
}

// The client's results are numbered like the first statuses.
Analytics::Status ToStatus(Result result) {
  // The range is checked before the cast, so an unexpected number becomes `UNKNOWN_ERROR`. A
  // status inserted among the first ones would shift this mapping.
  const bool isKnown = result >= Result::Ok && result <= Result::UnsupportedPlatform;
  return isKnown ? static_cast<Analytics::Status>(result) : Analytics::Status::UNKNOWN_ERROR;
}

}  // namespace

EngineAnalyticsService::EngineAnalyticsService(EngineAnalyticsClient& client)
    : AnalyticsService(EveryEventName()), _client(client) {}

void EngineAnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  SetStatus(_client.SendEvent(name, parameters));
}

void EngineAnalyticsService::SendIapEvent(const IapEvent& purchase) {
  SetStatus(_client.SendTransaction({.ProductId = purchase.ProductId,
                                     .Amount = static_cast<double>(purchase.Amount),
                                     .Currency = purchase.Currency,
                                     .Receipt = purchase.Receipt,
                                     .Signature = purchase.Signature}));
}

void EngineAnalyticsService::SetGender(Analytics::Gender gender) {
  using enum EngineAnalyticsClient::Gender;
  const bool isMale = gender == Analytics::Gender::MALE;
  // `NONE` and `UNKNOWN` both reach the client as `Unknown`.
  SetStatus(_client.SetUserGender(isMale ? Male : gender == Analytics::Gender::FEMALE ? Female : Unknown));
}

void EngineAnalyticsService::SetStatus(Result result) {
  // Set before the log line, which prints it, and kept even when nothing is logged.
  Status = ToStatus(result);
  // A device without the back end refuses everything, which is not worth a line each time.
  if (result != Result::Ok && _client.IsAvailable()) kLog.Warn("Previous Status was {}", EnumName(Status));
}

}  // namespace velmor
