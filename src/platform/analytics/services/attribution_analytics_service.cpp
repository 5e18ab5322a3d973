/*
 * Passes sessions, purchases and a short list of milestones to the attribution client, and asks it
 * once, at construction, how the player came here. The referral is cleaned, split into keys and
 * values, and kept for `ReferralValue`. The platform settings must be installed before a service
 * is made, since starting the client needs them. No call here touches `Status`, so it keeps its
 * initial value.
 */
#include "platform/analytics/services/attribution_analytics_service.h"

#include "core/text/strings.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/clients/analytics_clients.h"
#include "platform/platform_settings.h"

namespace velmor {
namespace {

using enum CustomEventName;

constexpr char kFirstRunKey[] = "AttributionFirstRun";
constexpr char kPurchaseEventName[] = "purchase";

// The service takes no parameters, so a tutorial's step becomes part of the name.
std::string MeasuredName(const std::string& name, const AnalyticsParameters& parameters) {
  if (name != EnumName(StartTutorial) && name != EnumName(EndTutorial)) return name;
  const auto type = std::ranges::find(parameters, "Type", &AnalyticsParameter::Name);
  // An enum parameter already arrives as the text of its name. If "Type" is absent or holds
  // something other than text, the event keeps its plain name.
  const auto* step = type == parameters.end() ? nullptr : std::get_if<std::string>(&type->Value);
  return step ? name + "_" + *step : name;
}

}  // namespace

AttributionAnalyticsService::AttributionAnalyticsService(AttributionClient& client)
    : AnalyticsService(
          {EndAssetLoading, StartLogin, EndLogin, StartTutorial, EndTutorial, StartMultiplay, EndMultiplay, Ping, Fps}),
      _client(client) {
  const PlatformSettings& settings = G::PlatformSettings();
  // The client is started before the session is measured or the referral is read.
  _client.Start(settings.AttributionAdvertiserId, settings.AttributionConversionKey);
  _client.SetPackageName(settings.BundleIdentifier);
  // Counts the session that is under way now; `OnApplicationResumed` counts the later ones.
  _client.MeasureSession();

  // The cleaning leaves `&` and `=` in place, and the split below depends on them.
  InstallReferral = AnalyticsManager::RemoveSpecialCharacters(_client.InstallReferrer());
  for (const std::string_view piece : Split(InstallReferral, '&')) {
    const auto parts = Split(piece, '=');
    // Only pieces with one key and one value are kept: "utm_source=abc&x" stores `utm_source` and
    // skips "x". When a key is repeated, the last value wins.
    if (parts.size() == 2) _installReferralValues[std::string(parts[0])] = parts[1];
  }
  AdvertiseId = _client.AdvertisingId();
  InstallDate = _client.InstallDate();
}

bool AttributionAnalyticsService::CheckForFirstTime() {
  // Asking uses up the answer: the first call stores the key, and later calls return false, after
  // a restart too. A caller that needs the result twice has to keep it.
  if (G::Preferences().HasKey(kFirstRunKey)) return false;
  G::Preferences().SetInt(kFirstRunKey, 1);
  return true;
}

void AttributionAnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // Only the name goes out; apart from a tutorial's "Type", the parameters are dropped.
  _client.MeasureEvent({.Name = MeasuredName(name, parameters)});
}

void AttributionAnalyticsService::SendIapEvent(const IapEvent& purchase) {
  const auto amount = static_cast<double>(purchase.Amount);
  // The whole amount is given both as the revenue and as the price of the one item.
  _client.MeasureEvent({.Name = kPurchaseEventName,
                        .Revenue = amount,
                        .CurrencyCode = purchase.Currency,
                        .AdvertiserRefId = purchase.ReceiptKey,
                        .Receipt = purchase.Receipt,
                        .ReceiptSignature = purchase.Signature,
                        .Items = {{purchase.ProductId, amount}}});
}

void AttributionAnalyticsService::OnApplicationResumed() { _client.MeasureSession(); }

std::string AttributionAnalyticsService::ReferralValue(const std::string& key) const {
  const auto found = _installReferralValues.find(key);
  return found == _installReferralValues.end() ? "" : found->second;
}

}  // namespace velmor
