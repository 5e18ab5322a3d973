#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The countries in which the service runs events of their own. A festival lists the keys it is for: countries, "Etc"
// for the rest of the world, or "All". Keys are compared exactly.
namespace velmor {

namespace CountrySetting {

inline constexpr std::string_view EtcCountry = "Etc";
inline constexpr std::string_view AllCountry = "All";
inline constexpr std::array<std::string_view, 17> CountriesWithEtcAll = {
    "KR", "JP", "TH", "TW", "HK", "SG", "PH", "ID", "AU", "NZ", "VN", "CN", "BR", "CA", "US", EtcCountry, AllCountry};
inline constexpr auto CountriesWithEtc = std::span(CountriesWithEtcAll).first<CountriesWithEtcAll.size() - 1>();
inline constexpr auto Countries = CountriesWithEtc.first<CountriesWithEtc.size() - 1>();

// 'KR','JP',... for the server's queries.
std::string GetServiceCountryMySqlString();

}  // namespace CountrySetting

template <class Kind>
using Festivals = std::vector<std::shared_ptr<const Kind>>;

// Has an entry for every key of `CountriesWithEtcAll`.
template <class Value>
using CountryTable = std::map<std::string_view, Value>;

namespace CountryExtension {

// The key for a player registered in `country`.
std::string_view GetCountryKey(std::string_view country);

template <class Kind>
using Condition = std::type_identity_t<std::function<bool(const Kind&)>>;

// All events of each key, in list order.
template <class Kind>
CountryTable<Festivals<Kind>> GetCountryFestivalsTable(const Festivals<Kind>& festivals,
                                                       const Condition<Kind>& condition = {}) {
  CountryTable<Festivals<Kind>> table;
  for (const std::string_view key : CountrySetting::CountriesWithEtcAll) {
    Festivals<Kind>& ofKey = table[key];
    for (const auto& festival : festivals) {
      if (festival->IsCountryOpen(key) && (!condition || condition(*festival))) ofKey.push_back(festival);
    }
  }
  return table;
}

// The first event of each key, or null.
template <class Kind>
auto GetCountryFestivalTable(const Festivals<Kind>& festivals, const Condition<Kind>& condition = {}) {
  CountryTable<std::shared_ptr<const Kind>> table;
  for (const auto& [key, events] : GetCountryFestivalsTable(festivals, condition)) {
    table[key] = events.empty() ? nullptr : events.front();
  }
  return table;
}

// The events of each key by `getKey(event)`; a later one replaces an earlier one.
template <class Kind, class GetKey>
auto GetCountryFestivalsTable(const Festivals<Kind>& festivals, GetKey getKey, const Condition<Kind>& condition) {
  using InnerKey = std::remove_cvref_t<std::invoke_result_t<GetKey, const Kind&>>;
  CountryTable<std::map<InnerKey, std::shared_ptr<const Kind>>> table;
  for (const auto& [key, events] : GetCountryFestivalsTable(festivals, condition)) {
    auto& ofKey = table[key];
    for (const auto& event : events) ofKey[std::invoke(getKey, *event)] = event;
  }
  return table;
}

}  // namespace CountryExtension

}  // namespace velmor
