/*
 * Lists the fields of champion cards, sorts and counts the enabled ones, and draws a random one
 * for a bot's deck. The sorted ids and the draw are worked out from the table on each call, while
 * the count is cached in `maxCardCount` and SetDirty forgets it.
 */
#include "data/rows/champion_card.h"

#include "core/collections/algorithms.h"
#include "data/entity_id.h"
#include "data/random_pick.h"
#include "data/rows/card_queries.h"
#include "data/tables/table_cache.h"

namespace velmor {
namespace {

constinit TableCache<ChampionCard, int> maxCardCount;

}  // namespace

VELMOR_FIELDS(ChampionCard, (Id, EidCategory{EidHelper::Category::ChampionCard}), IsEnable, Name, SubName, Description,
              InGameSlotGuide, Slogan, Story, SortPriority, (UnitId, Refers{"Unit"}), UnlockTierLevel, Type,
              FavorableCounterTypes, UnfavorableCounterTypes);

std::vector<int> ChampionCard::GetSortedEnableCardIds() { return CardQueries::SortedEnabledIds<ChampionCard>(); }

int ChampionCard::MaxCardCount() {
  return maxCardCount.Get([] { return static_cast<int>(CardQueries::Enabled<ChampionCard>().size()); });
}

void ChampionCard::SetDirty() { maxCardCount.Forget(); }

int ChampionCard::GetRandomChampionCardIs(ChampionTypeFlag typeFlag, int botUserTierLevel,
                                          std::span<const int> alreadySelectedChampionIds) {
  std::vector<int> candidates;
  for (const ChampionCard& card : Table()) {
    // A card unlocked at exactly the bot's tier fits: at tier 3, cards with UnlockTierLevel 3 or
    // lower pass and 4 does not.
    const bool fits = card.IsEnable && card.UnlockTierLevel <= botUserTierLevel && IsBelongTo(card.Type, typeFlag);
    if (fits && !ContainsItem(alreadySelectedChampionIds, card.Id)) candidates.push_back(card.Id);
  }
  const int* picked = PickUniform<int>(candidates);
  // BotDeck::GetChampionCards accepts only ids above 0, so -1 makes it fall back on the slot's
  // fixed champion.
  return picked ? *picked : -1;
}

}  // namespace velmor
