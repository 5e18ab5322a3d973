// The event that tells the screens what a change set did to the guild, which already shows the new values.
#pragma once

#include "model/guild/guild_context.h"

namespace velmor {

// Raised for every guild change set. A part without changes is null, and the others are good only during the call.
struct GuildContextChangedEvent {
  const TrackablePocoTracker<GuildData>* GuildTracker = nullptr;
  const velmor::GuildContextSnapshot* GuildContextSnapshot = nullptr;  // Comes with `GuildTracker`.
  const TrackableDictionaryTracker<int, GuildMember>* MembersTracker = nullptr;
  const TrackableDictionaryTracker<int, GuildJoinRequest>* JoinRequestsTracker = nullptr;
  const TrackableDictionaryTracker<int, GuildUserJoinRequest>* UserJoinRequestsTracker = nullptr;
  const TrackableDictionaryTracker<int, GuildDonationRequest>* DonationRequestsTracker = nullptr;
  const TrackableDictionaryTracker<int, GuildFriendlyBattleRequest>* FriendlyBattleRequestsTracker = nullptr;
};

void RaiseGuildChangeEvent(const TrackableGuildContextTracker& tracker, const GuildContextSnapshot& snapshot);

}  // namespace velmor
