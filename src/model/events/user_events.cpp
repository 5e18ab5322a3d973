/*
 * Walks a change set of the account in a fixed order and triggers an event for each changed part
 * that has one. The user data comes first, with events for single properties ahead of the one for
 * the whole; the other parts share one template. Around these events the caller's optional steps
 * run, so a layer above can work at exact points between them.
 */
#include "model/events/user_events.h"

#include "core/events/event_system.h"

namespace velmor {
namespace {

using Uc = TrackableUserContext;

// Calling an empty `std::function` throws, and the steps are empty by default, so each one is
// tested first.
void Take(const std::function<void(const Field&)>& step, const Field& field) {
  if (step) step(field);
}

// With no event, the part has only its steps.
template <class Event, class Member>
void RaisePart(const TrackableUserContextTracker& tracker, Member Uc::* member, const UserChangeSteps& steps) {
  const auto& part = tracker.Of(member);
  // An unchanged part gets neither its event nor the steps around it.
  if (!part.HasChange()) return;
  const Field& field = FieldOf(member);
  Take(steps.Before, field);
  // Chooses the form of the event at compile time. One that holds a tracker reference is built
  // from the part; one without members, such as `UserQuestChangeEvent`, is raised empty; `void`
  // fits neither branch, so only the steps run.
  if constexpr (std::is_constructible_v<Event, decltype(part)>) {
    G::EventSystem().Trigger(Event{part});
  } else if constexpr (!std::is_void_v<Event>) {
    G::EventSystem().Trigger(Event{});
  }
  Take(steps.After, field);
}

// Runs `Before`, then the changed properties one by one, then the event for the whole user data,
// then `After`. Properties without an event of their own still get the `Property` step.
void RaiseUserDataEvents(const TrackablePocoTracker<UserData>& tracker, const UserContextSnapshot& snapshot,
                         const UserChangeSteps& steps) {
  if (!tracker.HasChange()) return;
  const Field& user = FieldOf(&Uc::User);
  Take(steps.Before, user);
  for (const auto& [field, change] : tracker.ChangeMap) {
    Take(steps.Property, *field);
    // Fields are told apart by address, so this relies on `FieldOf` giving the same object that
    // the change map points to.
    if (field == &FieldOf(&UserData::MainSummonerId)) {
      // A change recorded here knows its old value; one from the server does not.
      const int oldId = change.OldValue ? change.OldValue.As<int>() : snapshot.MainSummonerId;
      const int newId = change.NewValue.As<int>();
      // A change set can carry a value that is the same as before: with 3 in the snapshot and 3 as
      // the new value, no event is raised.
      if (newId != oldId) G::EventSystem().Trigger(UserMainSummonerChangeEvent{newId});
    } else if (field == &FieldOf(&UserData::DayChangeTime)) {
      G::EventSystem().Trigger(DayChangeEvent{change.NewValue.As<DateTime>()});
    }
  }
  G::EventSystem().Trigger(UserDataChangeEvent{tracker, snapshot});
  Take(steps.After, user);
}

}  // namespace

// The order of these calls is the order that listeners see, so moving a line changes what has been
// announced when a later event arrives.
void RaiseUserChangeEvents(const TrackableUserContextTracker& tracker, const UserContextSnapshot& snapshot,
                           const UserChangeSteps& steps) {
  RaiseUserDataEvents(tracker.Of(&Uc::User), snapshot, steps);
  RaisePart<UserTeamChangeEvent>(tracker, &Uc::Teams, steps);
  RaisePart<UserSummonerCardChangeEvent>(tracker, &Uc::SummonerCards, steps);
  RaisePart<UserChampionCardChangeEvent>(tracker, &Uc::ChampionCards, steps);
  RaisePart<UserSpellCardChangeEvent>(tracker, &Uc::SpellCards, steps);
  RaisePart<UserRuneChangeEvent>(tracker, &Uc::Runes, steps);
  RaisePart<UserShopCardBuyCountChangeEvent>(tracker, &Uc::ShopProductCardBuyCounts, steps);
  RaisePart<UserShopProductIdHashChangeEvent>(tracker, &Uc::ShopProductCardProductIdHash, steps);
  RaisePart<UserSpecialChestChangeEvent>(tracker, &Uc::SpecialChestOpenTimes, steps);
  RaisePart<UserChestChangeEvent>(tracker, &Uc::Chests, steps);
  RaisePart<UserPostChangeEvent>(tracker, &Uc::Posts, steps);
  RaisePart<UserIndividualDonationCountsChangeEvent>(tracker, &Uc::IndividualDonationCounts, steps);
  RaisePart<UserDailyDonationCountChangeEvent>(tracker, &Uc::DailyDonationCount, steps);
  RaisePart<void>(tracker, &Uc::Achievements, steps);
  RaisePart<void>(tracker, &Uc::CampaignStates, steps);
  RaisePart<void>(tracker, &Uc::PlayerIcons, steps);
  RaisePart<UserArenaProductChangeEvent>(tracker, &Uc::ArenaProducts, steps);
  RaisePart<UserQuestChangeEvent>(tracker, &Uc::Quests, steps);
}

}  // namespace velmor
