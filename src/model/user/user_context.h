// Our whole copy of the player's account. Online it is built from the login's snapshot and changed only by the server's
// change sets; offline the rules in model/rules change it, with a change set attached. See docs/model.md.
#pragma once

#include "data/user_team.h"
#include "model/user/flag_words.h"
#include "model/user/user_cards.h"
#include "model/user/user_chest.h"
#include "model/user/user_data.h"
#include "model/user/user_post.h"
#include "model/user/user_progress.h"
#include "tracking/trackable_container.h"

namespace velmor {

struct TrackableUserContext : TrackableContainer<TrackableUserContext> {
  VELMOR_RECORD(TrackableUserContext);

  // Kept out of line: two dozen maps are a lot of code for every file that makes or copies an account.
  TrackableUserContext();
  TrackableUserContext(const TrackableUserContext&);
  TrackableUserContext& operator=(const TrackableUserContext&);
  ~TrackableUserContext();

  TrackableUserData User;
  TrackableDictionary<uint8_t, UserTeam> Teams;           // By deck id.
  TrackableDictionary<int, uint8_t> SummonerMainTeamMap;  // From a summoner card to its main deck.
  TrackableDictionary<int, UserSummonerCard> SummonerCards;
  TrackableDictionary<int, UserChampionCard> ChampionCards;
  FlagWords SpellCards;
  FlagWords Runes;
  FlagWords CampaignStates;                    // The stages cleared.
  TrackableDictionary<int, UserChest> Chests;  // By slot, from 1.
  TrackableDictionary<int, UserPost> Posts;
  TrackableDictionary<int, int64_t> ArenaProducts;                 // From the product on offer to its end, in ticks.
  FlagWords ArenaProductsState;                                    // Those bought.
  TrackableDictionary<int, int> ShopProductCardProductIdHash;      // From a card product to today's card.
  TrackableDictionary<int, uint8_t> ShopProductCardBuyCounts;      // From a card product to today's purchases.
  TrackableDictionary<ChestType, DateTime> SpecialChestOpenTimes;  // Since when free and honor chests pile up.
  TrackableDictionary<int16_t, DateTime> ShopProductBuyTimes;      // By the number in the product's id.
  FlagWords PlayerIcons;
  TrackableDictionary<int, UserAchievement> Achievements;
  TrackableDictionary<int, int> DailyDonationCount;        // Under the player's own uid.
  TrackableDictionary<int, int> IndividualDonationCounts;  // By the millisecond part of the request's time.
  TrackableDictionary<int, UserSpecialProduct> SpecialProducts;
  TrackableDictionary<std::string, int64_t> ProductReappearTime;  // From a family of products to a time, in ticks.
  TrackableDictionary<int, UserDailyReward> DailyRewards;         // By festival.
  TrackableDictionary<int, UserQuest> Quests;
};

using TrackableUserContextTracker = TrackableContainerTracker<TrackableUserContext>;

}  // namespace velmor
