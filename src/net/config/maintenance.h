// The texts that tell a player about maintenance, whether the news came with the configuration or as a push.
#pragma once

#include <string>
#include <string_view>

#include "core/locale/language_code.h"
#include "core/records/enum_table.h"

namespace velmor {

VELMOR_ENUM(MaintenanceReasonType, int, None, BugFix, Update, NetworkFail, Etc = 99);

namespace VelmorUtility {

// The message, then a line with a rough figure for the minutes that remain.
std::string MakeMaintenanceMessage(std::string_view message, int remainTime, bool isDelayed);
// Both parts are in Base64. Empty when either is empty or faulty, or when they do not make an http or https address.
std::string MakeMaintenanceDetailLinkUrl(std::string_view baseLink, std::string_view link, LanguageCode language);

}  // namespace VelmorUtility
}  // namespace velmor
