/*
 * Takes the picture of a guild from before a change set, lists its members' digests and works out
 * a guild rating. The snapshot copies the guild's own values whole, but from the dictionaries only
 * the entries that the change set touches.
 */
#include "model/guild/guild_context.h"

#include <cmath>

namespace velmor {
namespace {

// What each place down the list adds of its member's rating.
float RatingWeight(size_t place) {
  // Places count from 0, so the first ten are 0 to 9.
  if (place < 10) return 0.5f;
  if (place < 20) return 0.25f;
  if (place < 30) return 0.12f;
  if (place < 40) return 0.1f;
  if (place < 50) return 0.03f;
  return 0;
}

}  // namespace

VELMOR_FIELDS(TrackableGuildContext, Guild, Members, JoinRequests, UserJoinRequests, DonationRequests,
              FriendlyBattleRequests);

GuildContextSnapshot GuildExtensions::GetGuildContextSnapshot(const TrackableGuildContext& gc,
                                                              const TrackableGuildContextTracker& tracker) {
  // Filled by position: the base `GuildData` first, then the parts in the order in which the
  // struct declares them.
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

// Takes the order of the list as given and does not sort it. Eleven members at 1001 give ten times
// 500.5 and once 250.25, which is 5255.25 and becomes 5255.
int GuildExtensions::GuildRating(const std::vector<int16_t>& ratingsHighestFirst) {
  double sum = 0;
  for (size_t i = 0; i < ratingsHighestFirst.size(); ++i) {
    // Each product is rounded to `float` before it joins the `double` sum; other types could tip a
    // total that lies near a half.
    const float part = static_cast<float>(ratingsHighestFirst[i]) * RatingWeight(i);
    sum += part;
  }
  // Halves go to the even neighbour, as the default rounding mode does.
  return static_cast<int>(std::nearbyint(sum));
}

}  // namespace velmor
