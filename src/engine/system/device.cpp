/*
 * Lets an address reach the platform's ShowInBrowser only once IsWebLink accepts it. Both failures
 * give false and log no part of the address.
 */
#include "engine/system/device.h"

#include "core/io/untrusted.h"
#include "core/log.h"

namespace velmor {

bool Device::OpenLink(std::string_view url) {
  constexpr Logger kLog("Device");
  if (!IsWebLink(url)) {
    kLog.Warn("A link that is not a web address was not opened.");
    return false;
  }
  const bool shown = ShowInBrowser(std::string(url));
  if (!shown) kLog.Warn("No browser could be started.");
  return shown;
}

}  // namespace velmor
