// The events that tell the screens what a change set did to the account, in the order in which they are raised. The
// account already shows the new values. An event's references are good only during the call.
#pragma once

#include "model/user/user_context_snapshot.h"

namespace velmor {

struct UserMainSummonerChangeEvent {
  int SummonerCardId;
};

struct DayChangeEvent {
  DateTime DayChangeTime;
};

struct UserDataChangeEvent {
  const TrackablePocoTracker<UserData>& UserTracker;
  const velmor::UserContextSnapshot& UserContextSnapshot;
};

struct UserTeamChangeEvent {
  const TrackableDictionaryTracker<uint8_t, UserTeam>& TeamTracker;
};

struct UserSummonerCardChangeEvent {
  const TrackableDictionaryTracker<int, UserSummonerCard>& SummonerCardsTracker;
};

struct UserChampionCardChangeEvent {
  const TrackableDictionaryTracker<int, UserChampionCard>& ChampionCardsTracker;
};

struct UserSpellCardChangeEvent {
  const TrackableDictionaryTracker<uint8_t, uint64_t>& SpellCardsTracker;
};

struct UserRuneChangeEvent {
  const TrackableDictionaryTracker<uint8_t, uint64_t>& RunesTracker;
};

struct UserShopCardBuyCountChangeEvent {
  const TrackableDictionaryTracker<int, uint8_t>& ShopCardBuyCountsTracker;
};

struct UserShopProductIdHashChangeEvent {
  const TrackableDictionaryTracker<int, int>& ShopProductIdHashTracker;
};

struct UserSpecialChestChangeEvent {
  const TrackableDictionaryTracker<ChestType, DateTime>& SpecialChestOpenTimesTracker;
};

struct UserChestChangeEvent {
  const TrackableDictionaryTracker<int, UserChest>& ChestTracker;
};

struct UserPostChangeEvent {
  const TrackableDictionaryTracker<int, UserPost>& PostTracker;
};

struct UserIndividualDonationCountsChangeEvent {
  const TrackableDictionaryTracker<int, int>& IndividualDonationCountsTracker;
};

struct UserDailyDonationCountChangeEvent {
  const TrackableDictionaryTracker<int, int>& DailyDonationCountTracker;
};

struct UserArenaProductChangeEvent {
  const TrackableDictionaryTracker<int, int64_t>& ArenaProductsTracker;
};

struct UserQuestChangeEvent {};

// Raises the event of each part that holds changes. Listeners may edit the account, so pass a copy of a change set that
// is attached to it.
void RaiseUserChangeEvents(const TrackableUserContextTracker& tracker, const UserContextSnapshot& snapshot);

}  // namespace velmor
