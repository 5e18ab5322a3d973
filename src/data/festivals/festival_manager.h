#pragma once

#include "core/service.h"
#include "data/festivals/festival_contexts.h"

namespace velmor {

// Holds the festivals and the news that the server has sent, and knows which of them are open. That is worked out again
// with new data and otherwise once a minute at most, so an event may outlast its end by up to a minute. A context
// changes with the next access; copy it to keep it as it is.
class FestivalManager {
 public:
  // Each replaces its whole list, or throws and keeps it.
  void SetData(const Json& list);
  void SetNewsData(const Json& list);

  const NotificationNotificationContext& NotificationContext() { return Current().Notification; }
  const FestivalShopProductContext& ShopProductContext() { return Current().ShopProduct; }
  const FestivalShopPackageContext& ShopPackageContext() { return Current().ShopPackage; }
  const FestivalNewsContext& NewsContext() { return Current().News; }
  const FestivalDailyRewardContext& DailyRewardContext() { return Current().DailyReward; }

 private:
  struct Contexts {
    NotificationNotificationContext Notification;
    FestivalShopProductContext ShopProduct;
    FestivalShopPackageContext ShopPackage;
    FestivalNewsContext News;
    FestivalDailyRewardContext DailyReward;
  };

  const Contexts& Current();
  void Refresh(DateTime now);

  Festival::List _festivals;
  Festival::List _festivalNews;
  DateTime _expireTime;
  Contexts _contexts;
};

namespace G {
inline velmor::FestivalManager& FestivalManager() { return Installed<velmor::FestivalManager>::Get(); }
}  // namespace G

}  // namespace velmor
