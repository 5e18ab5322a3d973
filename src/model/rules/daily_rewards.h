// The daily-reward event that is running for a player, and how far they have come in it.
#pragma once

#include <memory>
#include <optional>

#include "data/festivals/festival_manager.h"
#include "model/user/user_context.h"

namespace velmor::UserExtensions {

struct DailyReward {
  std::shared_ptr<const FestivalDailyReward> Festival;
  UserDailyReward Progress;
};

// Nothing without an event, and until the server has entered the player in it.
inline std::optional<DailyReward> FindDailyReward(const TrackableUserContext& uc) {
  const auto festival =
      G::FestivalManager().DailyRewardContext()->GetFirsDailyRewardFestival(uc.User->RegisterCountry.value_or(""));
  const UserDailyReward* progress = festival ? uc.DailyRewards.TryGetValue(festival->Id) : nullptr;
  if (!progress) return std::nullopt;
  return DailyReward{festival, *progress};
}

}  // namespace velmor::UserExtensions
