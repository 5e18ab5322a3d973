/*
 * Reads the country from the installed `Device`, and treats a missing device like an empty
 * country.
 */
#include "engine/system/system_utility.h"

#include "core/text/strings.h"
#include "engine/system/device.h"

namespace velmor {

std::string SystemUtility::GetCountry() {
  const Device* device = Installed<Device>::Find();
  return device && !device->Info.Country.empty() ? ToUpperAscii(device->Info.Country) : "None";
}

}  // namespace velmor
