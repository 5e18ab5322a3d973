/*
 * Writes the player's level, tier and rating, and answers what these unlock. The setters store the
 * new value first and then update what hangs on it: achievements, the arena offer and the highest
 * marks. DevAddRating goes through the rating and tier setters, so those follow-ups happen there
 * too.
 */
#include "model/rules/progress.h"

#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "model/rules/achievements.h"
#include "model/rules/shop.h"
#include "model/saturate.h"

namespace velmor::UserExtensions {

void SetUserLevel(TrackableUserContext& uc, uint8_t newLevel) {
  if (newLevel == uc.User->Level) return;
  uc.User.Set(&UserData::Level, newLevel);
  SetAchievement(uc, AchievementType::UserLevel);
}

// The old level is read before it is overwritten, since both comparisons below need it. Dropping a
// tier updates the achievement but offers no arena product, and std::max keeps the highest tier
// where it was.
void SetTierLevel(TrackableUserContext& uc, uint8_t newLevel) {
  const uint8_t oldLevel = uc.User->TierLevel;
  uc.User.Set(&UserData::TierLevel, newLevel);
  if (newLevel != oldLevel) SetAchievement(uc, AchievementType::TierLevel);
  if (newLevel > oldLevel) SetArenaProduct(uc, newLevel);
  uc.User.Set(&UserData::HighestTierLevel, std::max(uc.User->HighestTierLevel, newLevel));
}

void SetTierRating(TrackableUserContext& uc, int16_t newTierRating) {
  uc.User.Set(&UserData::TierRating, newTierRating);
  uc.User.Set(&UserData::HighestTierRating, std::max(uc.User->HighestTierRating, newTierRating));
}

// The sum is clamped to int16_t, so 32760 + 100 gives 32767 instead of wrapping. The new tier is
// worked out from the current one, before SetTierLevel replaces it.
void DevAddRating(TrackableUserContext& uc, int amount) {
  const auto rating = Saturate<int16_t>(int64_t{uc.User->TierRating} + amount);
  const uint8_t tier = GameRuleMatching::CalculateTierLevel(uc.User->TierLevel, rating);
  SetTierRating(uc, rating);
  SetTierLevel(uc, tier);
}

bool IsRuneContentsUnlocked(const TrackableUserContext& uc) {
  return velmor::IsRuneContentsUnlocked(uc.User->HighestTierLevel);
}

// Uses the current level, whereas the rune check above uses the highest tier and so survives a
// drop in tier.
bool IsSocialContentsUnlocked(const TrackableUserContext& uc) {
  return uc.User->Level >= GameRule::Data().UserLevelForGuildMenuUnlock;
}

void MarkTutorialCompleted(TrackableUserContext& uc, UserTutorial tutorialType) {
  uc.User.Set(&UserData::Tutorial, uc.User->Tutorial | tutorialType);
}

TimeSpan GetRemainTimeToRequestDonation(const TrackableUserContext& uc) {
  return uc.User->LastDonationRequestTime.AddHours(GameRule::Data().GuildDonationRequestCoolTime) - Clock::ServiceNow();
}

}  // namespace velmor::UserExtensions
