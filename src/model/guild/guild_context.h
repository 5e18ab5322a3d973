// Our copy of the player's guild, and of their applications to others. It is replaced by the server's snapshots and
// changed by its change sets; the client never edits it.
#pragma once

#include "model/guild/guild_records.h"
#include "model/prior_entries.h"

namespace velmor {

// Members see the same values of their guild as anybody else does. A `GuildId` below 1 means no guild.
using GuildData = GuildDigestData;
using TrackableGuildData = TrackablePoco<GuildData>;

struct TrackableGuildContext : TrackableContainer<TrackableGuildContext> {
  VELMOR_RECORD(TrackableGuildContext);

  TrackableGuildData Guild;
  // By uid, except the player's own applications, which are by guild id.
  TrackableDictionary<int, GuildMember> Members;
  TrackableDictionary<int, GuildJoinRequest> JoinRequests;
  TrackableDictionary<int, GuildUserJoinRequest> UserJoinRequests;
  TrackableDictionary<int, GuildDonationRequest> DonationRequests;
  TrackableDictionary<int, GuildFriendlyBattleRequest> FriendlyBattleRequests;
};

using TrackableGuildContextTracker = TrackableContainerTracker<TrackableGuildContext>;

// The guild as it was before a change set.
struct GuildContextSnapshot : GuildData {
  PriorEntries<int, GuildMember> MembersTracker;
  PriorEntries<int, GuildJoinRequest> JoinRequestsTracker;
  PriorEntries<int, GuildUserJoinRequest> UserJoinRequestsTracker;
  PriorEntries<int, GuildDonationRequest> DonationRequestsTracker;
  PriorEntries<int, GuildFriendlyBattleRequest> FriendlyBattleRequestsTracker;
};

namespace GuildExtensions {

// Reads the guild as it is now, so take it before applying `tracker`.
GuildContextSnapshot GetGuildContextSnapshot(const TrackableGuildContext& gc,
                                             const TrackableGuildContextTracker& tracker);
inline GuildDigestData GetGuildDigest(const TrackableGuildContext& gc) { return *gc.Guild; }
std::vector<GuildMemberDigest> GetMemberDigests(const TrackableGuildContext& gc);
// The guild's rating from its members' ratings, highest first: each of the first ten counts for a half, of the next
// ten a quarter, and so on down to the fiftieth; those after add nothing.
int GuildRating(const std::vector<int16_t>& ratingsHighestFirst);

}  // namespace GuildExtensions
}  // namespace velmor
