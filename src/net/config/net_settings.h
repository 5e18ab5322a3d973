// What this build tells the servers about itself, and where it looks for them. The defaults are CMake settings
// (cmake/net_settings.cmake); the launcher or a test may change the values before the login.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

namespace Version {
inline constexpr uint8_t Major = 20;
// What the servers' version windows are compared with.
inline constexpr int16_t AppVersion = 18;
inline constexpr int BuildNumber = 23;
}  // namespace Version

struct NetSettings {
  struct Profile {
    std::string Name;
    // Scheme, host and port, without a trailing slash.
    std::string LoadBalanceUrl;
  };

  NetSettings();

  void SetAllLoadBalanceUrls(std::string_view url);

  // The game, the service and the country that a game server has to belong to.
  int AppCode;
  int SzId;
  int CountryCode;
  // "Studio1", "Studio2", "Localhost", "Hot", "Alpha", "Qa" and "Public", in this order.
  std::vector<Profile> Profiles;
  // The maker's web site and the server of the credits, the privacy policy and the terms, each as scheme and host
  // without a trailing slash. The settings offer no link to a page whose site is not set.
  std::string SiteUrl;
  std::string ResourceUrl;
};

namespace G {
velmor::NetSettings& NetSettings();
}

}  // namespace velmor
