/*
 * Lists the account's fields for its record and defines its constructors, assignment and
 * destructor.
 */
#include "model/user/user_context.h"

namespace velmor {

// The names cover the struct's data members in the order of their declaration.
VELMOR_FIELDS(TrackableUserContext, User, Teams, SummonerMainTeamMap, SummonerCards, ChampionCards, SpellCards, Runes,
              CampaignStates, Chests, Posts, ArenaProducts, ArenaProductsState, ShopProductCardProductIdHash,
              ShopProductCardBuyCounts, SpecialChestOpenTimes, ShopProductBuyTimes, PlayerIcons, Achievements,
              DailyDonationCount, IndividualDonationCounts, SpecialProducts, ProductReappearTime, DailyRewards, Quests);

TrackableUserContext::TrackableUserContext() = default;
// With a declared copy constructor and no move constructor, moving an account copies it.
TrackableUserContext::TrackableUserContext(const TrackableUserContext&) = default;
TrackableUserContext& TrackableUserContext::operator=(const TrackableUserContext&) = default;
TrackableUserContext::~TrackableUserContext() = default;

}  // namespace velmor
