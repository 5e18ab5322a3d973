#include "core/locale/locale_code.h"

#include <fmt/core.h>

#include <iterator>
#include <stdexcept>

namespace velmor {
namespace {

// In the order of the enumeration.
constexpr std::string_view kLocaleNames[] = {
    "None",     "Global",    "Argentina",     "Australia",    "Brazil",    "Canada",      "China",   "Colombia",
    "France",   "Germany",   "India",         "Indonesia",    "Italy",     "Japan",       "Mexico",  "SouthKorea",
    "Spain",    "Thailand",  "UnitedKingdom", "UnitedStates", "Venezuela", "Ireland",     "Norway",  "Sweden",
    "Finland",  "Denmark",   "Portugal",      "Netherlands",  "Belgium",   "Switzerland", "Austria", "Poland",
    "Croatia",  "Albania",   "Serbia",        "Greece",       "Bulgaria",  "Romania",     "Hungary", "CzechRepublic",
    "Ukraine",  "Turkey",    "Belarus",       "Lithuania",    "Latvia",    "Estonia",     "Russia",  "Slovakia",
    "Slovenia", "Guatemala", "Honduras",      "Panama",       "Ecuador",   "Peru",        "Bolivia", "Paraguay",
    "Chile",    "Uruguay"};
static_assert(std::size(kLocaleNames) == static_cast<size_t>(LocaleCode::UY) + 1);

}  // namespace

std::string_view GuildLocaleCodeHelper::ToLocaleName(LocaleCode v) {
  if (!IsDefined(v)) throw std::out_of_range(fmt::format("v: {} is no locale.", static_cast<int>(v)));
  return kLocaleNames[static_cast<size_t>(v)];
}

}  // namespace velmor
