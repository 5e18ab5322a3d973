/*
 * Joins the three version constants into one dotted text, major number first.
 */
#include "net/config/build_setting.h"

#include <fmt/core.h>

#include "net/config/net_settings.h"

namespace velmor {

std::string CommonConst::VersionString() {
  return fmt::format("{}.{}.{}", Version::Major, Version::AppVersion, Version::BuildNumber);
}

}  // namespace velmor
