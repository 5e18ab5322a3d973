// Everything that can differ from one start of the game to the next. The command line fills it in, and so does a test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/system/window.h"
#include "net/config/build_setting.h"
#include "net/config/net_settings.h"
#include "platform/platform_clients.h"
#include "platform/platform_settings.h"
#include "resources/bundles/asset_bundle_manager.h"

namespace velmor {

class Device;
class HttpClient;

struct GameOptions {
  WindowOptions Window;
  // The packer's output.
  std::filesystem::path ContentFolder;
  std::filesystem::path DataFolder;

  std::string Target = BuildSetting::kPublicTarget;
  // The load balancer of every profile. A public client without one plays offline.
  std::string ServerUrl;
  // By default remote with a server, and local without.
  std::optional<AssetBundleLoadingType> Bundles;
  NetSettings Net;
  // When set, the game writes there how long the resources of each unit and spell take to load, once the player is
  // signed in.
  std::filesystem::path LoadTimeLogFolder;

  PlatformSettings Platform;
  PlatformClients Clients;

  // Stand-ins for the desktop and for the web, when not null. The clocks are whichever `TimeSource` is installed.
  Device* Machine = nullptr;
  HttpClient* Web = nullptr;
};

}  // namespace velmor
