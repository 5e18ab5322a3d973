#include "data/festivals/countries.h"

#include <fmt/format.h>

namespace velmor {

const std::set<std::string_view>& CountrySetting::CountrySet() {
  static const std::set<std::string_view> countrySet(Countries.begin(), Countries.end());
  return countrySet;
}

const std::string& CountrySetting::GetServiceCountryMySqlString() {
  // Made once, on the first call from whichever thread.
  static const std::string _serviceCountry = fmt::format("'{}'", fmt::join(Countries, "','"));
  return _serviceCountry;
}

}  // namespace velmor
