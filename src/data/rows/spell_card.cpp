/*
 * Registers the spell card fields and answers which spells a summoner can use and how many there
 * are. The list queries scan the table on each call, and the deck variants then drop the spells
 * that only the game casts. Two counts are cached for the whole program and are forgotten
 * together.
 */
#include "data/rows/spell_card.h"

#include <algorithm>

#include "data/entity_id.h"
#include "data/rows/card_queries.h"
#include "data/tables/table_cache.h"

namespace velmor {
namespace {

constinit TableCache<SpellCard, int> maxCommonSpellCount;
constinit TableCache<SpellCard, int> maxCardCount;

// Takes the list by value, so the caller's own list stays as it was and a temporary can be moved
// in.
std::vector<const SpellCard*> OnlyUsableOnDeck(std::vector<const SpellCard*> cards) {
  std::erase_if(cards, [](const SpellCard* card) { return !IsUsableOnDeck(card->SpellCardCategory); });
  return cards;
}

}  // namespace

// `SummonerCardId` may be -1 instead of a real id, which `IsCommon` accepts because it is below 1.
VELMOR_FIELDS(SpellCard, (Id, EidCategory{EidHelper::Category::SpellCard}), SortOrder, IsEnable, Name, Description,
              SimpleDescription, InGameSlotGuide, SpellCardCategory, IsUltimate,
              (SummonerCardId, RefersOrMinusOne{"SummonerCard"}), Grade, DustOnPurchase, DustOnGrind, ManaCost,
              CoolTimeSeconds, UnlockTimeSeconds, AiUsableStates, AiValue, AiValuePerTarget, NoticeOffset,
              FavorableCounterTypes, UnfavorableCounterTypes, AiPredicateCastOffset);

// For summoner 3 this gives the cards with `SummonerCardId` 3, plus those below 1 unless excluded.
// Disabled cards are included unless `isEnableOnly` is set.
std::vector<const SpellCard*> SpellCard::GetCardsAll(int summonerId, bool excludeCommonSummoner, bool isEnableOnly) {
  return Table().Where([&](const SpellCard& card) {
    if (isEnableOnly && !card.IsEnable) return false;
    return card.SummonerCardId == summonerId || (!excludeCommonSummoner && card.IsCommon());
  });
}

std::vector<const SpellCard*> SpellCard::GetCardsOnlyUsableOnDeck(int summonerId, bool excludeCommonSummoner,
                                                                  bool isEnableOnly) {
  return OnlyUsableOnDeck(GetCardsAll(summonerId, excludeCommonSummoner, isEnableOnly));
}

// If the largest group has 8 cards and 5 are common, the result is 13. Common cards are grouped
// too, so treat this as an upper bound and not as an exact count.
int SpellCard::GetMaxSpellCountUsableOnDeckGroupBySummoner() {
  const auto cards = OnlyUsableOnDeck(CardQueries::Enabled<SpellCard>());
  return CardQueries::LargestGroupSize(cards, &SpellCard::SummonerCardId) + MaxCommonSpellCount();
}

int SpellCard::MaxCommonSpellCount() {
  return maxCommonSpellCount.Get([] {
    // Counting over a temporary list works because the result is a number and not an iterator into
    // it.
    return static_cast<int>(
        std::ranges::count_if(OnlyUsableOnDeck(CardQueries::Enabled<SpellCard>()), &SpellCard::IsCommon));
  });
}

int SpellCard::MaxCardCount() {
  return maxCardCount.Get([] { return static_cast<int>(CardQueries::Enabled<SpellCard>().size()); });
}

// Both counts come from the same table, so a new cache over it belongs here as well.
void SpellCard::SetDirty() {
  maxCommonSpellCount.Forget();
  maxCardCount.Forget();
}

}  // namespace velmor
