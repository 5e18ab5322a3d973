// A phone on which every platform service is there and works. Change its fields, then give `Settings` and `Clients()`
// to `PlatformServices`. It has to outlive them; made again over the same phone, they are the game's next run.
#pragma once

#include "platform/platform_settings.h"
#include "support/platform/scripted_accounts.h"
#include "support/platform/scripted_stores.h"
#include "support/platform/scripted_system.h"

namespace velmor {

struct ScriptedPhone {
  PlatformSettings Settings{.Os = OsType::Android, .BillingPublicKey = "key", .FacebookGraphUrl = "https://graph.test"};

  ScriptedFacebook Facebook;
  ScriptedPlayGames PlayGames;
  ScriptedGameCenter GameCenter;
  ScriptedDialogs Dialogs;
  ScriptedPermissions Permissions;
  ScriptedCrashes Crashes;
  ScriptedScheduler Notifications;
  ScriptedRemotePush RemotePush;
  ScriptedAnalytics Analytics;
  ScriptedAttribution Attribution;
  ScriptedBilling Billing;
  ScriptedPayments Payments;
  ScriptedAds Ads;

  PlatformClients Clients() {
    constexpr auto lend = []<class T>(T& client) { return std::shared_ptr<T>(&client, [](T*) {}); };
    return {lend(Facebook), lend(PlayGames),     lend(GameCenter), lend(Dialogs),   lend(Permissions),
            lend(Crashes),  lend(Notifications), lend(RemotePush), lend(Analytics), lend(Attribution),
            lend(Billing),  lend(Payments),      lend(Ads)};
  }
};

}  // namespace velmor
