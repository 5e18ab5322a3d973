// What follows when the user or the guild changes: the change events, the badges, the main menu's flags and the
// player's own cache entries. It is one routine for the server's change sets and for the offline game's.
#pragma once

#include <optional>

#include "data/enums/server_data.h"
#include "model/player_state.h"

namespace velmor {

// For analytics, after all other events of a change that came from the server, and before the player's own cache
// entries are brought up to date.
struct UserContextChangeAppliedEvent {
  const TrackableUserContextTracker& Tracker;
  const velmor::UserContextSnapshot& UserContextSnapshot;
  ResourceAnalyticsType AnalyticsType;
};

enum class ChangeOrigin { Server, Offline };

// For a change that `G::Uc()` already shows: the events in their order with the badges of each part, then, for a change
// from the server, the analytics. Offline play reports nothing to analytics.
void AnnounceUserChange(const AppliedUserChange& change, ChangeOrigin origin, ResourceAnalyticsType analyticsType = {});

namespace G {

// Both ignore absent data. Faulty data throws SerializationError, and then nothing has changed.
void ApplyUserContextChange(const std::optional<Bytes>& changeData, ResourceAnalyticsType analyticsType);
void ApplyGuildContextChange(const std::optional<Bytes>& changeData);

}  // namespace G
}  // namespace velmor
