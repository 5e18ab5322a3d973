/*
 * Turns game events into analytics events. The constructor registers the listeners, and from then
 * on the event system drives everything here. Request and asset loading events are passed on
 * almost as they come, while a change of the user's data is compared with the snapshot taken
 * before it, to find tier rises, currency changes and card gains.
 */
#include "platform/analytics/analytics_context.h"

#include "core/events/event_system.h"
#include "net/requests/request_view.h"
#include "net/session/context_changes.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/collectors/resource_info_collector.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "ui/dialogs/dialog_events.h"

namespace velmor {
namespace {

// Each name must equal the field's name in the user's change map, or its changes go unreported.
// The member pointer reads the old amount from the snapshot.
constexpr std::pair<std::string_view, int UserContextSnapshot::*> kCurrencies[] = {
    {"Gold", &UserContextSnapshot::Gold},
    {"Dust", &UserContextSnapshot::Dust},
    {"GemCash", &UserContextSnapshot::GemCash},
    {"GemEvent", &UserContextSnapshot::GemEvent},
};

void SendRequestEvent(const RequestAnalyticsEvent& event) {
  AnalyticsParameters parameters;
  for (const auto& [name, value] : event.Parameters) {
    std::visit([&](const auto& typed) { parameters.emplace_back(name, typed); }, value);
  }
  AnalyticsManager::SendCustomEvent(event.Name, parameters);
}

void SendEndAssetLoading(const EndAssetLoadingEvent& event) {
  AnalyticsManager::SendCustomEvent(CustomEventName::EndAssetLoading,
                                    {{"Time", event.Time},
                                     {"isAll", event.IsAll},
                                     {"Model", event.IsAll ? AnalyticsDeviceModel() : ""},
                                     {"Succeeded", event.Succeeded},
                                     {"Version", event.Version}});
}

void SendCardGains(const UserContextChangeAppliedEvent& change) {
  using namespace ResourceInfoCollector;
  using Context = TrackableUserContext;
  // Unpacks the event by position, so the order of names here must follow the order of its
  // members.
  const auto& [tracker, before, reason] = change;
  SendSummonerCardGainEvent(tracker.Of(&Context::SummonerCards), before, reason);
  SendChampionCardGainEvent(tracker.Of(&Context::ChampionCards), before, reason);
  SendSpellCardGainEvent(tracker.Of(&Context::SpellCards), before, reason);
  SendRuneGainEvent(tracker.Of(&Context::Runes), before, reason);
}

}  // namespace

AnalyticsContext::AnalyticsContext() {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<UserContextChangeAppliedEvent>(this, &AnalyticsContext::ApplyAnalyticsContextChange);
  events.RegisterListener<RequestAnalyticsEvent>(this, &SendRequestEvent);
  events.RegisterListener<EndAssetLoadingEvent>(this, &SendEndAssetLoading);
  events.RegisterListener<TimeOnPageMeasured>(
      this, [this](const TimeOnPageMeasured& page) { TimeOnPageCollector.CollectTimeOnPage(page.Type, page.Seconds); });
}

void AnalyticsContext::ApplyAnalyticsContextChange(const UserContextChangeAppliedEvent& change) {
  const UserContextSnapshot& before = change.UserContextSnapshot;
  const auto& user = change.Tracker.Of(&TrackableUserContext::User);
  for (const auto& [field, fieldChange] : user.ChangeMap) {
    const std::string_view name = field->Name;
    // The name is tested first, so NewValue is read only for a field that did change. Only a rise
    // counts: from level 4 to 5 sends 5, and from 5 to 4 sends nothing.
    if (name == "TierLevel" && *user.NewValue(&UserData::TierLevel) > before.TierLevel) {
      FunnelInfoCollector.SendTierLevelEvent(*user.NewValue(&UserData::TierLevel));
    } else if (name == "TierRating" && *user.NewValue(&UserData::TierRating) > before.TierRating) {
      FunnelInfoCollector.SendTierRatingEvent(*user.NewValue(&UserData::TierRating));
    }
    for (const auto& [currency, amount] : kCurrencies) {
      if (name != currency) continue;
      // Sent for gains and losses alike: Gold going from 100 to 70 sends both amounts, with the
      // old one from the snapshot and the new one from the change.
      ResourceInfoCollector::SendResourceChangeEvent(name, before.*amount, fieldChange.NewValue.As<int>(),
                                                     change.AnalyticsType);
    }
  }
  SendCardGains(change);
}

}  // namespace velmor
