#include "platform/platform_services.h"

#include "engine/scene/component_registry.h"
#include "platform/accounts/managers/sp_manager_factory.h"
#include "platform/accounts/social_platform_manager.h"
#include "platform/analytics/analytics_context.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/game_service/game_service_manager.h"
#include "platform/permissions/android_permission_grant_dialog.h"
#include "platform/permissions/android_permission_granter.h"
#include "platform/reports/client_error_reporter.h"
#include "platform/store/adapters/iap_store_apple.h"
#include "platform/store/adapters/iap_store_google_play.h"
#include "platform/store/in_app_purchase_manager.h"

namespace velmor {
namespace {

// A desktop has no store. The adapter that sells without a payment is never made here, not even for a developer.
std::unique_ptr<IapStoreBase> MakeStore(const PlatformSettings& settings, const PlatformClients& clients) {
  if (settings.Os == OsType::Android) {
    return std::make_unique<IapStoreGooglePlay>(*clients.Billing, settings.BillingPublicKey);
  }
  if (settings.Os == OsType::IOS)
    return std::make_unique<IapStoreApple>(*clients.Payments, settings.AppleApplicationId);
  return nullptr;
}

std::unique_ptr<IPermisionGranter> MakeGranter(const PlatformSettings& settings, const PlatformClients& clients) {
  if (settings.Os == OsType::Android) return std::make_unique<AndroidPermissionGranter>(*clients.Permissions);
  return std::make_unique<DefaultPermissionGranter>();
}

}  // namespace

struct PlatformServices::Objects {
  Objects(PlatformSettings settings, PlatformClients clients)
      : Settings(std::move(settings)), Clients(std::move(clients)) {
    // A platform whose client this device lacks is not offered, so that no link button leads nowhere.
    std::erase_if(Settings->EnabledServicePlatforms,
                  [this](ServicePlatformKind kind) { return !Platforms->IsOnDevice(kind); });
    Ads->Init();
  }

  Service<PlatformSettings> Settings;
  PlatformClients Clients;
  // Before the collectors, which send what the last run left as soon as they are made.
  Service<AnalyticsManager> Analytics{Clients};
  Service<GameServiceManager> GameService{Clients};
  Service<SPManagerFactory> Platforms{Clients};
  std::unique_ptr<IPermisionGranter> Granter = MakeGranter(*Settings, Clients);
  Installed<IPermisionGranter> AsGranter{*Granter};
  Service<ClientErrorReporter> ErrorReporter{*Clients.Crashes};
  Service<InAppPurchaseManager> Purchases{MakeStore(*Settings, Clients)};
  Installed<CashStore> AsCashStore{*Purchases};
  Service<SocialPlatformManager> Accounts;
  Installed<SocialPictures> AsSocialPictures{*Accounts};
  Service<AdManager> Ads{Clients.Ads};
  Service<AnalyticsContext> Collectors;
};

PlatformServices::PlatformServices(PlatformSettings settings, PlatformClients clients)
    : _objects(std::make_unique<Objects>(std::move(settings), std::move(clients))) {}

PlatformServices::~PlatformServices() = default;

void RegisterPlatformComponents(ComponentRegistry& registry) { registry.Add<AndroidPermissionGrantDialog>(); }

}  // namespace velmor
