#include "data/festivals/festival_manager.h"

#include "core/time/clock.h"

namespace velmor {
namespace {

Festival::List OpenAt(Festival::List festivals, DateTime now) {
  std::erase_if(festivals, [&](const auto& festival) { return !festival->IsOpen(now); });
  return festivals;
}

}  // namespace

void FestivalManager::SetData(const Json& list) {
  _festivals = Festival::LoadList(list);
  Refresh(Clock::UtcNow());
}

void FestivalManager::SetNewsData(const Json& list) {
  _festivalNews = Festival::LoadList(list);
  Refresh(Clock::UtcNow());
}

const FestivalManager::Contexts& FestivalManager::Current() {
  if (const DateTime now = Clock::UtcNow(); now > _expireTime) Refresh(now);
  return _contexts;
}

void FestivalManager::Refresh(DateTime now) {
  _expireTime = (now - TimeSpan{now.Ticks % TimeSpan::kTicksPerMinute}).AddMinutes(1);
  const Festival::List open = OpenAt(_festivals, now);
  _contexts = {NotificationNotificationContext(open), FestivalShopProductContext(open),
               FestivalShopPackageContext(open), FestivalNewsContext(OpenAt(_festivalNews, now)),
               FestivalDailyRewardContext(open)};
}

}  // namespace velmor
