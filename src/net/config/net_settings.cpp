/*
 * Fills the settings from the values built into the program and gives access to the shared
 * instance.
 */
#include "net/config/net_settings.h"

#include "built_in_net_settings.h"
#include "core/service.h"

namespace velmor {

NetSettings::NetSettings() : AppCode(kBuiltInAppCode), SzId(kBuiltInSzId), CountryCode(kBuiltInCountryCode) {
  for (const auto& [name, url] : kBuiltInProfiles) Profiles.push_back({name, url});
}

// The names stay as they are, so a lookup by profile still works but leads to the same address.
void NetSettings::SetAllLoadBalanceUrls(std::string_view url) {
  for (Profile& profile : Profiles) profile.LoadBalanceUrl = url;
}

NetSettings& G::NetSettings() { return Installed<velmor::NetSettings>::GetOrDefault(); }

}  // namespace velmor
