/*
 * Turns a guild change set into one event. Each part of the event points into the caller's tracker
 * if that part changed and is null otherwise, so listeners can tell what to refresh without
 * searching the whole set.
 */
#include "model/events/guild_events.h"

#include "core/events/event_system.h"

namespace velmor {

void RaiseGuildChangeEvent(const TrackableGuildContextTracker& tracker, const GuildContextSnapshot& snapshot) {
  using Gc = TrackableGuildContext;
  // Gives the address of the caller's own part tracker, not of a copy, which is why the pointers
  // do not outlive the call.
  const auto ifChanged = [&](auto member) { return tracker.Of(member).HasChange() ? &tracker.Of(member) : nullptr; };
  G::EventSystem().Trigger(GuildContextChangedEvent{
      .GuildTracker = ifChanged(&Gc::Guild),
      .GuildContextSnapshot = ifChanged(&Gc::Guild) ? &snapshot : nullptr,
      .MembersTracker = ifChanged(&Gc::Members),
      .JoinRequestsTracker = ifChanged(&Gc::JoinRequests),
      .UserJoinRequestsTracker = ifChanged(&Gc::UserJoinRequests),
      .DonationRequestsTracker = ifChanged(&Gc::DonationRequests),
      .FriendlyBattleRequestsTracker = ifChanged(&Gc::FriendlyBattleRequests),
  });
}

}  // namespace velmor
