// How far the player has come, in level, tier, tutorial and campaign, and what that opens to them.
#pragma once

#include "model/user/user_context.h"

namespace velmor::UserExtensions {

// A new level or tier updates its achievement, and a higher tier offers its arena product. The highest tier and rating
// ever reached follow along.
void SetUserLevel(TrackableUserContext& uc, uint8_t newLevel);
void SetTierLevel(TrackableUserContext& uc, uint8_t newLevel);
void SetTierRating(TrackableUserContext& uc, int16_t newTierRating);
// Moves the tier with the rating.
void DevAddRating(TrackableUserContext& uc, int amount);

bool IsRuneContentsUnlocked(const TrackableUserContext& uc);
bool IsSocialContentsUnlocked(const TrackableUserContext& uc);

// Every step in `tutorialType` has to be done.
inline bool IsTutorialCompleted(const TrackableUserContext& uc, UserTutorial tutorialType) {
  return velmor::IsTutorialCompleted(uc.User->Tutorial, tutorialType);
}
void MarkTutorialCompleted(TrackableUserContext& uc, UserTutorial tutorialType);

inline bool IsCampaignCleared(const TrackableUserContext& uc, int campaignId) {
  return HasIdFlag(uc.CampaignStates, campaignId);
}
inline void MarkCampaignCleared(TrackableUserContext& uc, int campaignId) { SetIdFlag(uc.CampaignStates, campaignId); }

// Negative once the player may ask their guild for cards again.
TimeSpan GetRemainTimeToRequestDonation(const TrackableUserContext& uc);
inline bool CheckCanRequestDonation(const TrackableUserContext& uc) {
  return GetRemainTimeToRequestDonation(uc) <= TimeSpan{};
}

}  // namespace velmor::UserExtensions
