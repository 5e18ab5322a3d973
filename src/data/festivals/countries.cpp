#include "data/festivals/countries.h"

#include <fmt/format.h>

#include <optional>

namespace velmor {
namespace {

std::optional<std::string> _serviceCountry;

}  // namespace

const std::set<std::string_view>& CountrySetting::CountrySet() {
  static const std::set<std::string_view> countrySet(Countries.begin(), Countries.end());
  return countrySet;
}

const std::string& CountrySetting::GetServiceCountryMySqlString() {
  if (!_serviceCountry) _serviceCountry = fmt::format("'{}'", fmt::join(Countries, "','"));
  return *_serviceCountry;
}

}  // namespace velmor
