// The flag, the tier and the guild beside a name. The values come from the server, which may know more of each than
// this client does, so one that is unknown shows as no country, no tier or no guild.
#pragma once

#include <optional>
#include <string>

#include "core/locale/locale_code.h"
#include "resources/async_handle.h"

namespace velmor {

class Image;

// The country's English name in one word, as the chooser and the settings write it and as its flag's picture is named.
std::string CountryName(LocaleCode locale);
AsyncHandle LoadFlagAsync(Image& image, LocaleCode locale);

std::string TierName(int tierLevel);
AsyncHandle LoadTierIconAsync(Image& image, int tierLevel);

// Without an index, the empty emblem of a player who has no guild.
AsyncHandle LoadGuildIconAsync(Image& image, std::optional<int> iconIndex);

}  // namespace velmor
