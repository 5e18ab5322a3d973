/*
 * Gathers page times in memory and, once a batch is full, sends one averaged event for each page
 * type. After every earlier sample the averages so far are written to the preferences as JSON,
 * replacing the previous text. The constructor sends and removes what an earlier run left there,
 * so the analytics manager has to be installed before a collector is made.
 */
#include "platform/analytics/collectors/time_on_page_collector.h"

#include "core/log.h"
#include "core/records/json_helper.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics_manager.h"
#include "resources/constants.h"

namespace velmor {

VELMOR_FIELDS(TimeOnPageCollector::BackupMeasureTimeOnPage, Type, Count, AvgTime);

namespace {

using Constant::PlayerPrefKey::AnalyticsTimeOnPageKey;
using History = std::vector<TimeOnPageCollector::BackupMeasureTimeOnPage>;

constexpr Logger kLog("G");
// Longer than this, the player has walked away.
constexpr double kLongestSample = 300;
constexpr size_t kSamplesPerReport = 100;

void Send(const History& history) {
  for (const auto& page : history) {
    AnalyticsManager::SendCustomEvent(CustomEventName::TimeOnPage,
                                      {{"Page", page.Type}, {"Count", page.Count}, {"AvgTime", page.AvgTime}});
  }
}

void SendCachedTimeOnPageHistory() {
  const std::string text = G::Preferences().GetString(AnalyticsTimeOnPageKey);
  // Deleted before it is parsed, so text that cannot be read is not tried again at every start.
  G::Preferences().DeleteKey(AnalyticsTimeOnPageKey);
  if (text.empty()) return;
  try {
    Send(JsonHelper::DeserializeObject<History>(text));
  } catch (const SerializationError& error) {
    kLog.Debug("SendCachedTimeOnPageHistory exception : {}", error.what());
  }
}

}  // namespace

TimeOnPageCollector::TimeOnPageCollector() { SendCachedTimeOnPageHistory(); }

void TimeOnPageCollector::CollectTimeOnPage(std::string_view type, double seconds) {
  // A sample of exactly 300 seconds still counts; a longer one is dropped and does not move the
  // batch forward.
  if (seconds > kLongestSample) return;
  _timeOnPageList.push_back({std::string(type), seconds});
  if (_timeOnPageList.size() < kSamplesPerReport) {
    G::Preferences().SetString(AnalyticsTimeOnPageKey, JsonHelper::SerializeObject(Averages()));
    return;
  }
  Send(Averages());
  _timeOnPageList.clear();
  // The backup still holds the averages of the first 99 samples, which the next start would send a
  // second time.
  G::Preferences().DeleteKey(AnalyticsTimeOnPageKey);
}

History TimeOnPageCollector::Averages() const {
  History pages;
  for (const MeasureTimeOnPage& sample : _timeOnPageList) {
    auto page = std::ranges::find(pages, sample.Type, &BackupMeasureTimeOnPage::Type);
    if (page == pages.end()) page = pages.insert(page, {.Type = sample.Type});
    ++page->Count;
    // Holds the sum until the last loop divides it: samples of 10 and 20 seconds add up to 30, and
    // a count of 2 makes that 15.
    page->AvgTime += sample.Time;
  }
  // A page is added only together with a sample, so its count is at least 1 here.
  for (BackupMeasureTimeOnPage& page : pages) page.AvgTime /= page.Count;
  return pages;
}

}  // namespace velmor
