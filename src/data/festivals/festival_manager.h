#pragma once

#include <memory>

#include "core/service.h"
#include "data/festivals/festival_contexts.h"

namespace velmor {

// Holds the festivals and the news that the server has sent, and knows which of them are open. That is worked out again
// with new data and otherwise once a minute at most, so an event may outlast its end by up to a minute. Each time it
// makes new contexts, so one that a screen holds stays as it was.
class FestivalManager {
 public:
  // Each replaces its whole list, or throws and keeps it.
  void SetData(const Json& list);
  void SetNewsData(const Json& list);

  std::shared_ptr<const NotificationNotificationContext> NotificationContext() { return Current(_notificationContext); }
  std::shared_ptr<const FestivalShopProductContext> ShopProductContext() { return Current(_shopProductContext); }
  std::shared_ptr<const FestivalShopPackageContext> ShopPackageContext() { return Current(_shopPackageContext); }
  std::shared_ptr<const FestivalNewsContext> NewsContext() { return Current(_newsContext); }
  std::shared_ptr<const FestivalDailyRewardContext> DailyRewardContext() { return Current(_dailyRewardContext); }

 private:
  // Unless forced, only once the minute of the last one is over.
  void Update(bool force);
  template <class Context>
  const std::shared_ptr<const Context>& Current(const std::shared_ptr<const Context>& context) {
    Update(false);
    return context;
  }

  Festival::List _festivals;
  Festival::List _festivalNews;
  Festival::List _currentFestivals;
  Festival::List _currentFestivalNews;
  DateTime _expireTime;
  std::shared_ptr<const NotificationNotificationContext> _notificationContext =
      std::make_shared<NotificationNotificationContext>();
  std::shared_ptr<const FestivalShopProductContext> _shopProductContext =
      std::make_shared<FestivalShopProductContext>();
  std::shared_ptr<const FestivalShopPackageContext> _shopPackageContext =
      std::make_shared<FestivalShopPackageContext>();
  std::shared_ptr<const FestivalNewsContext> _newsContext = std::make_shared<FestivalNewsContext>();
  std::shared_ptr<const FestivalDailyRewardContext> _dailyRewardContext =
      std::make_shared<FestivalDailyRewardContext>();
};

namespace G {
inline velmor::FestivalManager& FestivalManager() { return Installed<velmor::FestivalManager>::Get(); }
}  // namespace G

}  // namespace velmor
