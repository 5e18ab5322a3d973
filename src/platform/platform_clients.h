#pragma once

#include <memory>

#include "platform/ads/ad_manager.h"
#include "platform/clients/analytics_clients.h"
#include "platform/clients/facebook_client.h"
#include "platform/clients/game_center_client.h"
#include "platform/clients/notification_clients.h"
#include "platform/clients/play_games_client.h"
#include "platform/clients/store_clients.h"
#include "platform/clients/system_clients.h"

namespace velmor {

// Everything outside the game that this layer talks to. As it stands it is a desktop, where each of them answers at
// once that it is unavailable; a port to a phone, or a test, replaces those it has.
struct PlatformClients {
  std::shared_ptr<FacebookClient> Facebook = std::make_shared<FacebookClient>();
  std::shared_ptr<PlayGamesClient> PlayGames = std::make_shared<PlayGamesClient>();
  std::shared_ptr<GameCenterClient> GameCenter = std::make_shared<GameCenterClient>();
  std::shared_ptr<SystemDialogs> Dialogs = std::make_shared<SystemDialogs>();
  std::shared_ptr<PermissionRequester> Permissions = std::make_shared<PermissionRequester>();
  std::shared_ptr<CrashReportStore> Crashes = std::make_shared<CrashReportStore>();
  std::shared_ptr<NotificationScheduler> Notifications = std::make_shared<NotificationScheduler>();
  std::shared_ptr<RemotePushClient> RemotePush = std::make_shared<RemotePushClient>();
  std::shared_ptr<EngineAnalyticsClient> EngineAnalytics = std::make_shared<EngineAnalyticsClient>();
  std::shared_ptr<AttributionClient> Attribution = std::make_shared<AttributionClient>();
  std::shared_ptr<BillingClient> Billing = std::make_shared<BillingClient>();
  std::shared_ptr<PaymentClient> Payments = std::make_shared<PaymentClient>();
  std::shared_ptr<AdService::IAdProvider> Ads = std::make_shared<AdService::DefaultAdProvider>();
};

}  // namespace velmor
