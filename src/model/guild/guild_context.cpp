#include "model/guild/guild_context.h"

namespace velmor {

VELMOR_FIELDS(TrackableGuildContext, Guild, Members, JoinRequests, UserJoinRequests, DonationRequests,
              FriendlyBattleRequests);

GuildContextSnapshot GuildExtensions::GetGuildContextSnapshot(const TrackableGuildContext& gc,
                                                              const TrackableGuildContextTracker& tracker) {
  return {*gc.Guild,
          GetPriorEntries(gc, tracker, &TrackableGuildContext::Members),
          GetPriorEntries(gc, tracker, &TrackableGuildContext::JoinRequests),
          GetPriorEntries(gc, tracker, &TrackableGuildContext::UserJoinRequests),
          GetPriorEntries(gc, tracker, &TrackableGuildContext::DonationRequests),
          GetPriorEntries(gc, tracker, &TrackableGuildContext::FriendlyBattleRequests)};
}

std::vector<GuildMemberDigest> GuildExtensions::GetMemberDigests(const TrackableGuildContext& gc) {
  std::vector<GuildMemberDigest> digests;
  for (const auto& [uid, member] : gc.Members) digests.push_back(member.ToDigest());
  return digests;
}

}  // namespace velmor
