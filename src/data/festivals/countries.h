#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ordered_map.h"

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

// The keys of `Countries`, made at the first call.
const std::set<std::string_view>& CountrySet();

// 'KR','JP',... for the server's queries. Written once, at the first call.
const std::string& GetServiceCountryMySqlString();

}  // namespace CountrySetting

template <class Kind>
using Festivals = std::vector<std::shared_ptr<const Kind>>;

// Has an entry for every key of `CountriesWithEtcAll`, in that order.
template <class Value>
using CountryTable = OrderedMap<std::string_view, Value>;

namespace CountryExtension {

// The key for a player registered in `country`: that country when the table has it, else "Etc". So "All" and "Etc"
// are keys too.
template <class Value>
std::string_view GetCountryKey(const CountryTable<Value>& table, std::string_view country) {
  const auto found = country.empty() ? table.end() : table.find(country);
  return found == table.end() ? CountrySetting::EtcCountry : found->first;
}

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

// The events of each key by `getKey(event)`, in list order; a later one takes an earlier one's place.
// A key of yes or no is a condition, which the form above takes.
template <class Kind, class GetKey>
  requires(!std::same_as<std::remove_cvref_t<std::invoke_result_t<GetKey, const Kind&>>, bool>)
auto GetCountryFestivalsTable(const Festivals<Kind>& festivals, GetKey getKey, const Condition<Kind>& condition = {}) {
  using InnerKey = std::remove_cvref_t<std::invoke_result_t<GetKey, const Kind&>>;
  CountryTable<OrderedMap<InnerKey, std::shared_ptr<const Kind>>> table;
  for (const auto& [key, events] : GetCountryFestivalsTable(festivals, condition)) {
    auto& ofKey = table[key];
    for (const auto& event : events) ofKey[std::invoke(getKey, *event)] = event;
  }
  return table;
}

}  // namespace CountryExtension

}  // namespace velmor
