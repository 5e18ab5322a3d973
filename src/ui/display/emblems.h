// The flag, the tier and the guild beside a name. The values come from the server, which may know more of each than
// this client does, so one that is unknown shows as no country, no tier or no guild.
#pragma once

#include <optional>
#include <string>

#include "core/locale/locale_code.h"
#include "resources/async_handle.h"

namespace velmor {

class Image;

// The name of the flag's picture, which is the country's English name in one word.
std::string CountryName(LocaleCode locale);
// The country's name as the player reads it.
std::string CountryText(LocaleCode locale);
AsyncHandle LoadFlagAsync(Image& image, LocaleCode locale);

std::string TierName(int tierLevel);
AsyncHandle LoadTierIconAsync(Image& image, int tierLevel);

// Without an index, the empty emblem of a player who has no guild.
AsyncHandle LoadGuildIconAsync(Image& image, std::optional<int> iconIndex);

}  // namespace velmor
