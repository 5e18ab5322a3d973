/*
 * Registers the summoner card fields and derives the sorted ids, the coloured name and the units
 * to preload. Nothing is cached here.
 */
#include "data/rows/summoner_card.h"

#include <fmt/core.h>

#include "data/entity_id.h"
#include "data/rows/card_queries.h"

namespace velmor {

// The unit and booster ids are marked with the table they point into.
VELMOR_FIELDS(SummonerCard, (Id, EidCategory{EidHelper::Category::SummonerCard}), IsEnable, Name, SubName, Description,
              LoadingDescription, Slogan, Story, HexColor, EmotionGreet, EmotionThanks, EmotionCompliment,
              EmotionAdmire, EmotionThreat, (SummonerUnitId, Refers{"Unit"}), (GuardTowerUnitId, Refers{"Unit"}),
              SortPriority, UnlockTierLevel, (PhaseBoosterIds, Refers{"Booster"}));

std::vector<int> SummonerCard::GetSortedEnableCardIds() { return CardQueries::SortedEnabledIds<SummonerCard>(); }

// The '#' is added here, so a `HexColor` that had its own would end up with two.
std::string SummonerCard::ColorName() const { return fmt::format("<color=#{}>{}</color>", HexColor, Name); }

// Summoner unit 12 with tower unit 30 gives both ids, in that order; with tower 0 it gives only
// 12.
std::vector<int> SummonerCard::GetRelatedUnitIds() const {
  if (GuardTowerUnitId > 0) return {SummonerUnitId, GuardTowerUnitId};
  return {SummonerUnitId};
}

}  // namespace velmor
