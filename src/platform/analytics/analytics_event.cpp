/*
 * Trims the device's model before cutting it, so that surrounding blanks take none of the 40
 * places.
 */
#include "platform/analytics/analytics_event.h"

#include "core/text/utf.h"
#include "engine/system/device.h"

namespace velmor {

std::string AnalyticsDeviceModel() {
  constexpr int kMaxLength = 40;
  return std::string(Utf16Prefix(TrimUnicode(G::Device().Info.Model), kMaxLength));
}

}  // namespace velmor
