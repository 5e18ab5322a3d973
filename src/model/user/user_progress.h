// Where the player stands with one achievement, quest, daily-reward event or special product. The counters wrap at
// their own width, as the server's do.
#pragma once

#include <algorithm>

#include "data/model_namespace.h"
#include "data/rows/achievement.h"

namespace velmor {

struct UserAchievement {
  VELMOR_RECORD(UserAchievement);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  UserAchievement() = default;
  // A progress below 0 starts at 0.
  UserAchievement(AchievementStateType state, int progress) : State(state), Progress(std::max(progress, 0)) {}

  // The copy that a rule changes and stores back. A stored progress below 0 starts again from 0 there.
  UserAchievement Clone() const { return {State, Progress}; }
  // Never lowers it.
  void SetProgress(int progress) { Progress = std::max(Progress, progress); }
  void AddProgress(int progress);
  void ChangeStateIfCompleted(int goal);
  void Claim() { State = AchievementStateType::Claimed; }

  AchievementStateType State{};
  int Progress = 0;
};

struct UserQuest {
  VELMOR_RECORD(UserQuest);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  // Never lowers it.
  void SetProgress(uint8_t progress) { Progress = std::max(Progress, progress); }
  void AddProgress(uint8_t progress) { Progress += progress; }
  // False when the reward had been taken already.
  bool SetReceived() { return std::exchange(Received, 1) != 1; }

  uint8_t Progress = 0;
  DateTime AssignedTime;
  uint8_t DailyRenewCount = 0;
  uint8_t Received = 0;
};

struct UserDailyReward {
  VELMOR_RECORD(UserDailyReward);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  void IncreaseRewardIndex() { ++RewardIndex; }

  uint8_t RewardIndex = 0;  // The reward that is due, from 0.
  bool Received = false;
};

// The purchases of a daily or an event product.
struct UserSpecialProduct {
  VELMOR_RECORD(UserSpecialProduct);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  void IncreaseBuyCount(int16_t count) { BuyCount = static_cast<int16_t>(BuyCount + count); }

  int16_t RecentCount = 0;  // Payouts still due from a daily product.
  int16_t BuyCount = 0;
  DateTime PurchaseTime;
};

}  // namespace velmor
