/*
 * Keeps the server's festival and news lists whole, and derives from them the open entries and one
 * context for each kind. New data forces that work, while the getters ask for it before they hand
 * out a context. Both lists are filtered by one reading of the clock, so the contexts agree on the
 * moment.
 */
#include "data/festivals/festival_manager.h"

#include "core/time/clock.h"

namespace velmor {
namespace {

Festival::List OpenAt(Festival::List festivals, DateTime now) {
  std::erase_if(festivals, [&](const auto& festival) { return !festival->IsOpen(now); });
  return festivals;
}

// A new context over those of `festivals` that are of its kind.
template <class Context>
std::shared_ptr<const Context> MakeContext(const Festival::List& festivals) {
  using Kind = Context::Event;
  Festivals<Kind> ofKind;
  for (const auto& festival : festivals) {
    // The cast gives null for a festival of another kind, which is left out.
    if (auto event = std::dynamic_pointer_cast<const Kind>(festival)) ofKind.push_back(std::move(event));
  }
  return std::make_shared<const Context>(ofKind);
}

}  // namespace

void FestivalManager::SetData(const Json& list) {
  _festivals = Festival::LoadList(list);
  Update(true);
}

void FestivalManager::SetNewsData(const Json& list) {
  _festivalNews = Festival::LoadList(list);
  Update(true);
}

void FestivalManager::Update(bool force) {
  const DateTime now = Clock::UtcNow();
  if (!force && now <= _expireTime) return;

  // Cuts off the seconds and adds a minute: after an update at 12:34:56, unforced calls return
  // early up to and including 12:35:00.
  _expireTime = (now - TimeSpan{now.Ticks % TimeSpan::kTicksPerMinute}).AddMinutes(1);
  _currentFestivals = OpenAt(_festivals, now);
  _notificationContext = MakeContext<NotificationNotificationContext>(_currentFestivals);
  _shopProductContext = MakeContext<FestivalShopProductContext>(_currentFestivals);
  _shopPackageContext = MakeContext<FestivalShopPackageContext>(_currentFestivals);
  _currentFestivalNews = OpenAt(_festivalNews, now);
  _newsContext = MakeContext<FestivalNewsContext>(_currentFestivalNews);
  _dailyRewardContext = MakeContext<FestivalDailyRewardContext>(_currentFestivals);
}

}  // namespace velmor
