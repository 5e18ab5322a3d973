#include "model/events/user_events.h"

#include "core/events/event_system.h"

namespace velmor {
namespace {

using Uc = TrackableUserContext;

template <class Event, class Tracker>
void RaiseIfChanged(const Tracker& tracker) {
  if (tracker.HasChange()) G::EventSystem().Trigger(Event{tracker});
}

void RaiseUserDataEvents(const TrackablePocoTracker<UserData>& tracker, const UserContextSnapshot& snapshot) {
  for (const auto& [field, change] : tracker.ChangeMap) {
    if (field == &FieldOf(&UserData::MainSummonerId)) {
      // A change recorded here knows its old value; one from the server does not.
      const int oldId = change.OldValue ? change.OldValue.As<int>() : snapshot.MainSummonerId;
      const int newId = change.NewValue.As<int>();
      if (newId != oldId) G::EventSystem().Trigger(UserMainSummonerChangeEvent{newId});
    } else if (field == &FieldOf(&UserData::DayChangeTime)) {
      G::EventSystem().Trigger(DayChangeEvent{change.NewValue.As<DateTime>()});
    }
  }
  if (tracker.HasChange()) G::EventSystem().Trigger(UserDataChangeEvent{tracker, snapshot});
}

}  // namespace

void RaiseUserChangeEvents(const TrackableUserContextTracker& tracker, const UserContextSnapshot& snapshot) {
  RaiseUserDataEvents(tracker.Of(&Uc::User), snapshot);
  RaiseIfChanged<UserTeamChangeEvent>(tracker.Of(&Uc::Teams));
  RaiseIfChanged<UserSummonerCardChangeEvent>(tracker.Of(&Uc::SummonerCards));
  RaiseIfChanged<UserChampionCardChangeEvent>(tracker.Of(&Uc::ChampionCards));
  RaiseIfChanged<UserSpellCardChangeEvent>(tracker.Of(&Uc::SpellCards));
  RaiseIfChanged<UserRuneChangeEvent>(tracker.Of(&Uc::Runes));
  RaiseIfChanged<UserShopCardBuyCountChangeEvent>(tracker.Of(&Uc::ShopProductCardBuyCounts));
  RaiseIfChanged<UserShopProductIdHashChangeEvent>(tracker.Of(&Uc::ShopProductCardProductIdHash));
  RaiseIfChanged<UserSpecialChestChangeEvent>(tracker.Of(&Uc::SpecialChestOpenTimes));
  RaiseIfChanged<UserChestChangeEvent>(tracker.Of(&Uc::Chests));
  RaiseIfChanged<UserPostChangeEvent>(tracker.Of(&Uc::Posts));
  RaiseIfChanged<UserIndividualDonationCountsChangeEvent>(tracker.Of(&Uc::IndividualDonationCounts));
  RaiseIfChanged<UserDailyDonationCountChangeEvent>(tracker.Of(&Uc::DailyDonationCount));
  RaiseIfChanged<UserArenaProductChangeEvent>(tracker.Of(&Uc::ArenaProducts));
  if (tracker.Of(&Uc::Quests).HasChange()) G::EventSystem().Trigger(UserQuestChangeEvent{});
}

}  // namespace velmor
