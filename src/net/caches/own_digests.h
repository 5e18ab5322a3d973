// What others may know of a player, worked out from their account.
#pragma once

#include <optional>

#include "model/digests.h"
#include "model/user/user_context.h"

namespace velmor {

// It reads as online.
UserDigestData MakeUserDigest(int uid, const TrackableUserContext& uc);
// Nothing while the main summoner has no deck.
std::optional<UserMainTeamData> MakeUserMainTeam(int uid, const TrackableUserContext& uc);

}  // namespace velmor
