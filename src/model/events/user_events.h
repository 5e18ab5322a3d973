// The events that tell the screens what a change set did to the account, in the order in which they are raised. The
// account already shows the new values. An event's references are good only during the call.
#pragma once

#include <functional>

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

// Where a layer above does its own part of a change, each with the field of what changed: a property of the user data,
// or a part of the context.
struct UserChangeSteps {
  // Before the property's own event, if it has one.
  std::function<void(const Field& property)> Property;
  // Before the part's event, and in its place for the parts that have none.
  std::function<void(const Field& part)> Before;
  std::function<void(const Field& part)> After;
};

// Raises the event of each part that holds changes, in the order above, and takes `steps` between them. Listeners may
// edit the account, so pass a copy of a change set that is attached to it.
void RaiseUserChangeEvents(const TrackableUserContextTracker& tracker, const UserContextSnapshot& snapshot,
                           const UserChangeSteps& steps = {});

}  // namespace velmor
