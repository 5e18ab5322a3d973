/*
 * Answers shop, news and daily reward questions from the events already sorted by country. Rewards
 * and news start from `GetFestivals`, while the three price queries read `OfCountry` directly.
 * Each call works on its own result and leaves the table unchanged.
 */
#include "data/festivals/festival_contexts.h"

#include <algorithm>

#include "core/math/numeric.h"
#include "data/rules/game_rule.h"

namespace velmor {

std::shared_ptr<const FestivalDailyReward> FestivalDailyRewardContext::GetFirsDailyRewardFestival(
    std::string_view country) const {
  const Festivals<FestivalDailyReward> events = GetFestivals(country);
  return events.empty() ? nullptr : events.front();
}

Festivals<FestivalNews> FestivalNewsContext::GetFilteredNewsAry(std::string_view country,
                                                                std::optional<LanguageCode> languageCode) const {
  Festivals<FestivalNews> news = GetFestivals(country);
  if (languageCode) {
    // Filtering precedes the cut to the slot count, so items without the language use up no slots.
    std::erase_if(news, [&](const auto& item) {
      return std::ranges::count(item->NewsTitleList, *languageCode, &FestivalNews::NewsMessage::LanguageCode) == 0;
    });
  }
  std::ranges::stable_sort(news, std::greater(), [](const auto& item) { return item->Id; });
  // The clamp keeps `resize` from growing the list with null pointers: with 5 slots and 3 items it
  // stays at 3, and a negative setting gives 0.
  news.resize(Clamp<int>(GameRule::Data().NewsSlotCount, 0, static_cast<int>(news.size())));
  return news;
}

double FestivalShopProductContext::GetDiscountRate(std::string_view country, int productId) const {
  // Holds the share still to pay. Discounts of 0.2 and 0.5 leave 0.8 × 0.5 = 0.4, so 0.6 is
  // returned; without a matching offer the result is 0.
  double toPay = 1;
  for (const auto& offer : OfCountry(country)) {
    if (offer->ProductId == productId && offer->DiscountRate > 0) toPay *= 1 - offer->DiscountRate;
  }
  return 1 - toPay;
}

int FestivalShopProductContext::GetDailyFreeCount(std::string_view country, int productId) const {
  int count = 0;
  for (const auto& offer : OfCountry(country)) {
    // Counts of several offers add up, unlike discounts, which multiply.
    if (offer->ProductId == productId && offer->DailyFreeCount > 0) count = WrappingAdd(count, offer->DailyFreeCount);
  }
  return count;
}

std::vector<Goods> FestivalShopProductContext::GetFirstOrderBonusRewards(std::string_view country, int productId,
                                                                         DateTime lastPurchasedTime) const {
  std::vector<Goods> rewards;
  for (const auto& offer : OfCountry(country)) {
    const auto& bonus = offer->FirstOrderBonusRewards;
    // The comparison is strict: an offer that began at the very moment of the last purchase grants
    // nothing. Bonuses of several offers are joined in list order, with repeats kept.
    if (offer->ProductId == productId && bonus && offer->StartTime > lastPurchasedTime) {
      std::ranges::copy(*bonus, std::back_inserter(rewards));
    }
  }
  return rewards;
}

}  // namespace velmor
