/*
 * Turns running progress into milestone events. Counters, the total play time and the last step
 * sent are stored in the preferences, so a restart goes on from there. Tier level, tier rating and
 * campaign clears share `SendSteps`, which catches up on missed steps, while play time walks a
 * fixed table. The tutorial calls rely on marks held in memory alone, so their times need start,
 * game and end to come in that order within one run.
 */
#include "platform/analytics/collectors/funnel_info_collector.h"

#include "core/time/clock.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics_manager.h"
#include "resources/constants.h"

namespace velmor {
namespace {

using namespace Constant::PlayerPrefKey;

// From 12 minutes to 30 hours, in seconds.
constexpr int kPlayTimeThresholds[] = {720, 1800, 3600, 7200, 10800, 14400, 18000, 36000, 54000, 72000, 90000, 108000};
constexpr int kTierRatingStep = 100;

int Increment(std::string_view key) {
  const int count = G::Preferences().GetInt(key) + 1;
  G::Preferences().SetInt(key, count);
  return count;
}

// One event for every step from the last one sent up to `reached`.
void SendSteps(CustomEventName event, std::string_view parameter, std::string_view lastSentKey, int reached,
               int step = 1) {
  // With 100 last sent, 350 reached and a step of 100, the events carry 200 and 300, and 300 is
  // stored.
  int lastSent = G::Preferences().GetInt(lastSentKey);
  // The sum is made in 64 bits, so a step added near the largest `int` cannot overflow.
  while (int64_t{lastSent} + step <= reached) {
    lastSent += step;
    AnalyticsManager::SendCustomEvent(event, {{parameter, lastSent}});
  }
  // When `reached` is below the next step, nothing was sent and the old value is written back, so
  // a rating that falls and climbs again repeats no event.
  G::Preferences().SetInt(lastSentKey, lastSent);
}

}  // namespace

void FunnelInfoCollector::AddPvpCount() {
  // Each call sends its new count, so no last-sent key is needed here.
  AnalyticsManager::SendCustomEvent(CustomEventName::FunnelPvpCount, {{"Count", Increment(FunnelPvpCountKey)}});
}

void FunnelInfoCollector::AddPlayTime(float seconds) {
  Preferences& preferences = G::Preferences();
  const float total = preferences.GetFloat(FunnelPlayTimeKey) + seconds;
  preferences.SetFloat(FunnelPlayTimeKey, total);
  // Relies on the table rising, since it stops at the first threshold not reached. With a total of
  // 4000 and 720 last sent, it sends 1800 and 3600 and stops at 7200.
  for (const int threshold : kPlayTimeThresholds) {
    if (total < static_cast<float>(threshold)) break;
    if (threshold <= preferences.GetInt(FunnelPlayTimeLastSentKey)) continue;
    AnalyticsManager::SendCustomEvent(CustomEventName::FunnelPlayTime, {{"Time", threshold}});
    preferences.SetInt(FunnelPlayTimeLastSentKey, threshold);
  }
}

void FunnelInfoCollector::SendTierLevelEvent(int level) {
  SendSteps(CustomEventName::FunnelTierLevel, "Level", FunnelTierLevelLastSentKey, level);
}

void FunnelInfoCollector::SendTierRatingEvent(int rating) {
  SendSteps(CustomEventName::FunnelTierRating, "Rating", FunnelTierRatingLastSentKey, rating, kTierRatingStep);
}

void FunnelInfoCollector::SendClearedCampaignCountEvent() {
  SendSteps(CustomEventName::FunnelCampaign, "Count", FunnelClearedCampaignCountLastSentKey,
            Increment(FunnelClearedCampaignCountKey));
}

void FunnelInfoCollector::SendStartTutorialEvent(UserTutorial tutorialType) {
  _tutorialTimeMap[tutorialType] = Clock::ServiceNow();
  AnalyticsManager::SendCustomEvent(CustomEventName::StartTutorial, {{"Type", tutorialType}});
}

void FunnelInfoCollector::SendStartTutorialGameEvent(UserTutorial tutorialType) {
  // Read before the mark is moved below; afterwards the preparation time would come out near zero.
  const double time = MillisecondsSinceMark(tutorialType);
  _tutorialTimeMap[tutorialType] = Clock::ServiceNow();
  AnalyticsManager::SendCustomEvent(CustomEventName::StartTutorialGame, {{"Type", tutorialType}, {"Time", time}});
}

void FunnelInfoCollector::SendEndTutorialEvent(UserTutorial tutorialType) {
  AnalyticsManager::SendCustomEvent(CustomEventName::EndTutorial,
                                    {{"Type", tutorialType}, {"Time", MillisecondsSinceMark(tutorialType)}});
}

double FunnelInfoCollector::MillisecondsSinceMark(UserTutorial tutorialType) const {
  const auto mark = _tutorialTimeMap.find(tutorialType);
  // Without a mark, as when the game was restarted in mid-tutorial, the time is reported as 0.
  return mark == _tutorialTimeMap.end() ? 0 : (Clock::ServiceNow() - mark->second).TotalMilliseconds();
}

}  // namespace velmor
