// Achievements come in chains, and the account holds the current one of each. Some count events; the others read their
// progress off the account. Progress never falls, and a claim hands it on to the next of the chain.
#pragma once

#include "model/user/user_context.h"

namespace velmor::UserExtensions {

struct ClaimedRewards {
  std::vector<Goods> Rewards;
  // What the player had already, and got dust for.
  std::vector<Goods> GrindedRewards;
};

// What the account shows for a type that is not counted.
int GetCurrentAchievementProgress(const TrackableUserContext& uc, AchievementType type);
int GetInitAchievementProgress(const TrackableUserContext& uc, int achievementId, int prevProgress);
int GetClaimableAchievementCount(const TrackableUserContext& uc);

inline bool IsAlreadyOpenedAchievement(const TrackableUserContext& uc, int achievementId) {
  return uc.Achievements.ContainsKey(achievementId);
}
bool IsAlreadyClaimedPrevAchievement(const TrackableUserContext& uc, int achievementId);
// Whether the account holds any later achievement of the chain.
bool CheckNextAchievementContatins(const TrackableUserContext& uc, int achievementId);

// Opens an achievement with a progress, or raises its progress when it is open already.
void OpenAchievement(TrackableUserContext& uc, int achievementId, int progress);
void OpenAchievementForNewAchievement(TrackableUserContext& uc, int achievementId);
// Does nothing unless the account holds the one before it.
void OpenAchievementAndRemoveLastClaimedOne(TrackableUserContext& uc, int achievementId);

// Brings the first achievement of an uncounted type up to date. Only the first, as on the server.
void SetAchievement(TrackableUserContext& uc, AchievementType type);
// Counts an event for the first achievement that it fits; a ranked win counts for all of them.
void CumulativeAchievement(TrackableUserContext& uc, AchievementType type, int value, int goalExtra);

// Gives the rewards whatever the state is, which is for the caller to check. Nothing when the account does not hold it.
std::optional<ClaimedRewards> ClaimAchievement(TrackableUserContext& uc, int achievementId);

}  // namespace velmor::UserExtensions
