/*
 * Lists the fields of the progress records and holds the achievement steps that do arithmetic or
 * depend on the state.
 */
#include "model/user/user_progress.h"

#include "model/saturate.h"

namespace velmor {

VELMOR_FIELDS(UserAchievement, State, (Progress, kRaiseOnly));
VELMOR_FIELDS(UserQuest, (Progress, kRaiseOnly), AssignedTime, DailyRenewCount, Received);
VELMOR_FIELDS(UserDailyReward, RewardIndex, Received);
VELMOR_FIELDS(UserSpecialProduct, RecentCount, BuyCount, PurchaseTime);

// The sum is made in 64 bits, so it cannot overflow before it is narrowed.
void UserAchievement::AddProgress(int progress) { Progress = Saturate(int64_t{Progress} + progress); }

void UserAchievement::ChangeStateIfCompleted(int goal) {
  // A claimed achievement does not fall back to Completed.
  if (State == AchievementStateType::Open && Progress >= goal) State = AchievementStateType::Completed;
}

}  // namespace velmor
