#include "data/festivals/countries.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmor {

std::string CountrySetting::GetServiceCountryMySqlString() { return fmt::format("'{}'", fmt::join(Countries, "','")); }

std::string_view CountryExtension::GetCountryKey(std::string_view country) {
  const auto found = std::ranges::find(CountrySetting::CountriesWithEtcAll, country);
  return found == CountrySetting::CountriesWithEtcAll.end() ? CountrySetting::EtcCountry : *found;
}

}  // namespace velmor
