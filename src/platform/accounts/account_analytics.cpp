/*
 * Reports the start and end of a platform sign-in, and the result of registering, as custom
 * analytics events. The two sign-in functions pass a pair of event names to one helper, which
 * sends the one that fits the account type. Registering has a single event for all types and adds
 * a snapshot of the player's level and currencies.
 */
#include "platform/accounts/account_analytics.h"

#include "model/player_state.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/analytics/analytics_manager.h"

namespace velmor::AccountAnalytics {
namespace {

void SendFor(AuthType type, CustomEventName google, CustomEventName facebook, const AnalyticsParameters& parameters) {
  // At most one of these two matches.
  if (type == AuthType::Google) AnalyticsManager::SendCustomEvent(google, parameters);
  if (type == AuthType::Facebook) AnalyticsManager::SendCustomEvent(facebook, parameters);
}

}  // namespace

void StartLogin(AuthType type) {
  // The player counts as a guest while no platform is linked, so this has to be called before the
  // new link is recorded.
  SendFor(type, CustomEventName::StartLoginGoogle, CustomEventName::StartLoginFB,
          {{"IsGuest", !G::SocialPlatformManager().HasConnectedAuthType()}});
}

void EndLogin(AuthType type, const AuthenticationResult& result) {
  // Passes on the error text and leaves the token out.
  SendFor(type, CustomEventName::EndLoginGoogle, CustomEventName::EndLoginFB,
          {{"Succeeded", result.IsSucceeded}, {"Msg", result.Error}});
}

void EndRegister(ResultCode result) {
  // Without player data the event is still sent, with the default values of UserData.
  const UserData user = G::HasUc() ? *G::Uc().User : UserData{};
  AnalyticsManager::SendCustomEvent(CustomEventName::EndRegister, {{"Result", result},
                                                                   {"Level", user.Level},
                                                                   {"Exp", user.Exp},
                                                                   {"Gold", user.Gold},
                                                                   {"Gem", user.GemCash},
                                                                   {"EventGem", user.GemEvent},
                                                                   {"Dust", user.Dust}});
}

}  // namespace velmor::AccountAnalytics
