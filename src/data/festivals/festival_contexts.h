#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/festivals/countries.h"
#include "data/festivals/festival_kinds.h"

// The open festivals of one kind, sorted by country. Every query takes the player's `RegisterCountry`. An event for
// "All" hides those for single countries, except where prices are concerned.
namespace velmor {

template <class Kind>
class FestivalContext {
 public:
  using Event = Kind;

  // Nothing for any country.
  FestivalContext() : FestivalContext(Festivals<Kind>()) {}
  explicit FestivalContext(const Festivals<Kind>& open) : _table(CountryExtension::GetCountryFestivalsTable(open)) {}

  Festivals<Kind> GetFestivals(std::string_view country) const {
    const Festivals<Kind>& everywhere = _table.at(CountrySetting::AllCountry);
    return everywhere.empty() ? OfCountry(country) : everywhere;
  }

 protected:
  const Festivals<Kind>& OfCountry(std::string_view country) const {
    return _table.at(CountryExtension::GetCountryKey(_table, country));
  }

 private:
  CountryTable<Festivals<Kind>> _table;
};

using FestivalShopPackageContext = FestivalContext<FestivalShopPackage>;

class NotificationNotificationContext : public FestivalContext<FestivalNotification> {
 public:
  using FestivalContext::FestivalContext;

  Festivals<FestivalNotification> GetNotification(std::string_view country) const { return GetFestivals(country); }
};

class FestivalDailyRewardContext : public FestivalContext<FestivalDailyReward> {
 public:
  using FestivalContext::FestivalContext;

  // Null when there is none.
  std::shared_ptr<const FestivalDailyReward> GetFirsDailyRewardFestival(std::string_view country) const;
};

class FestivalNewsContext : public FestivalContext<FestivalNews> {
 public:
  using FestivalContext::FestivalContext;

  // The latest `GameRule::NewsSlotCount` items, highest id first; with a language, of those with a title in it.
  Festivals<FestivalNews> GetFilteredNewsAry(std::string_view country,
                                             std::optional<LanguageCode> languageCode = {}) const;
};

// These three disregard offers for "All", because the server does when it works out the price.
class FestivalShopProductContext : public FestivalContext<FestivalShopProduct> {
 public:
  using FestivalContext::FestivalContext;

  // Discounts compound: 20 % twice is 36 %.
  double GetDiscountRate(std::string_view country, int productId) const;
  int GetDailyFreeCount(std::string_view country, int productId) const;
  // From the offers that began after the last purchase.
  std::vector<Goods> GetFirstOrderBonusRewards(std::string_view country, int productId,
                                               DateTime lastPurchasedTime) const;
};

}  // namespace velmor
