#pragma once

#include <cstdint>
#include <string_view>

#include "core/records/enum_table.h"

// The region of a player or a guild. It is shown as a flag, and narrows matching and the search for guilds.
namespace velmor {

VELMOR_ENUM(LocaleCode, int16_t, None, Global, AR, AU, BR, CA, CN, CO, FR, DE, IN, ID, IT, JP, MX, KR, ES, TH, GB, US,
            VE, IE, NO, SE, FI, DK, PT, NL, BE, CH, AT, PL, HR, AL, RS, GR, BG, RO, HU, CZ, UA, TR, BY, LT, LV, EE, RU,
            SK, SI, GT, HN, PA, EC, PE, BO, PY, CL, UY);

namespace GuildLocaleCodeHelper {

// The resource name of the flag icon. Throws std::out_of_range for a value that is no member.
std::string_view ToLocaleName(LocaleCode v);

}  // namespace GuildLocaleCodeHelper
}  // namespace velmor
