// What the platform layer has to know about this build: the system it runs on, the platforms it offers, and the ids
// and keys of its store listing and accounts. The launcher fills it in; as it stands it describes a desktop.
#pragma once

#include <map>
#include <set>
#include <string>

#include "core/service.h"
#include "data/enums/account.h"
#include "platform/accounts/account_types.h"

namespace velmor {

struct PlatformSettings {
  OsType Os = OsType::Windows;
  std::string BundleIdentifier = "com.velmor.client";
  std::set<ServicePlatformKind> EnabledServicePlatforms{ServicePlatformKind::Facebook, ServicePlatformKind::GooglePlay};

  // The store listing's RSA key, in Base64.
  std::string BillingPublicKey;
  std::string AppleApplicationId;

  // Profile pictures are at "<this>/<user id>/picture". Without it, everybody keeps the game's own icon.
  std::string FacebookGraphUrl;
  std::string AttributionAdvertiserId;
  std::string AttributionConversionKey;
  // From the game's own number of a leaderboard to its id on Google Play.
  std::map<int, std::string> AndroidLeaderboard;

  bool IsMobile() const { return Os == OsType::Android || Os == OsType::IOS; }
  bool IsServicePlatformEnabled(ServicePlatformKind kind) const { return EnabledServicePlatforms.contains(kind); }
};

namespace G {
inline velmor::PlatformSettings& PlatformSettings() { return Installed<velmor::PlatformSettings>::Get(); }
}  // namespace G

}  // namespace velmor
