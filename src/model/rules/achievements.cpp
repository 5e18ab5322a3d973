/*
 * Moves the account's achievements along: opens them, raises their progress, and claims them for
 * rewards. Changes to progress work on a copy of the record, which `Store` checks against the
 * row's goal and writes back. Counted types grow by events through `CumulativeAchievement`, while
 * `SetAchievement` reads the others off the account, and each ignores the other's types. A claim
 * stores the claimed state, opens the next of the chain, and only then sorts and applies the
 * rewards.
 */
#include "model/rules/achievements.h"

#include <algorithm>
#include <set>

#include "model/rules/gains.h"
#include "model/rules/ownership.h"

namespace velmor::UserExtensions {
namespace {

// The account's record of the achievement before this one, with its id; null when it has none.
std::pair<int, const UserAchievement*> FindPrevious(const TrackableUserContext& uc, int achievementId) {
  // Rows link only forward, so finding the one before means searching the table for the row that
  // names this id as its next.
  const Achievement* row =
      Achievement::Table().Find([&](const Achievement& row) { return row.NextAchievementId == achievementId; });
  // For the first of a chain this gives id 0 and null.
  if (!row) return {};
  return {row->Id, uc.Achievements.TryGetValue(row->Id)};
}

void Store(TrackableUserContext& uc, const Achievement& row, UserAchievement record) {
  // The state is brought up to date before the record is stored, so a record that reaches its goal
  // is not stored as still open.
  record.ChangeStateIfCompleted(row.Goal);
  uc.Achievements.Set(row.Id, record);
}

}  // namespace

int GetCurrentAchievementProgress(const TrackableUserContext& uc, AchievementType type) {
  switch (type) {
    case AchievementType::UserLevel:
      return uc.User->Level;
    case AchievementType::TierLevel:
      return uc.User->TierLevel;
    case AchievementType::RegisteTime:
      // Counts whole days up to the start of today, plus one: for a registration at midnight two
      // days ago it gives 3.
      return (Clock::ServiceNow().Date() - uc.User->RegisterTime).Days() + 1;
    case AchievementType::SpellCardCount:
      return OwnSpellCardCount(uc);
    case AchievementType::JoinGuild:
      // The comparison becomes 1 in a guild and 0 outside one.
      return uc.User->GuildId != 0;
    default:
      return 0;
  }
}

// A counted type carries on from `prevProgress`; any other ignores it and reads the account.
int GetInitAchievementProgress(const TrackableUserContext& uc, int achievementId, int prevProgress) {
  const AchievementType type = Achievement::Table()[achievementId].Type;
  return IsCumulativeType(type) ? prevProgress : GetCurrentAchievementProgress(uc, type);
}

int GetClaimableAchievementCount(const TrackableUserContext& uc) {
  return static_cast<int>(
      std::ranges::count(uc.Achievements.Values(), AchievementStateType::Completed, &UserAchievement::State));
}

// Also false when the account no longer holds the earlier record, as after `ClaimAchievement`,
// which removes a claimed record that has a next one.
bool IsAlreadyClaimedPrevAchievement(const TrackableUserContext& uc, int achievementId) {
  const UserAchievement* previous = FindPrevious(uc, achievementId).second;
  return previous && previous->State == AchievementStateType::Claimed;
}

bool CheckNextAchievementContatins(const TrackableUserContext& uc, int achievementId) {
  // A faulty table could lead in a circle.
  std::set<int> visited{achievementId};
  const Achievement* row = Achievement::Table().TryGet(achievementId);
  // A next id of 0 or less ends the chain, and so does an id seen before: with 1 leading to 2 and
  // 2 back to 1, the walk stops on returning to 1. The starting achievement itself is not looked
  // up in the account.
  while (row && row->NextAchievementId > 0 && visited.insert(row->NextAchievementId).second) {
    if (uc.Achievements.ContainsKey(row->NextAchievementId)) return true;
    row = Achievement::Table().TryGet(row->NextAchievementId);
  }
  return false;
}

void OpenAchievement(TrackableUserContext& uc, int achievementId, int progress) {
  const UserAchievement* held = uc.Achievements.TryGetValue(achievementId);
  // A held record keeps its state and progress as the starting point; otherwise a new one starts
  // open at 0.
  UserAchievement record = held ? held->Clone() : UserAchievement{AchievementStateType::Open, 0};
  record.SetProgress(progress);
  Store(uc, Achievement::Table()[achievementId], record);
}

void OpenAchievementForNewAchievement(TrackableUserContext& uc, int achievementId) {
  // With nothing before it, a counted type starts at 0, while the others start from what the
  // account already shows.
  OpenAchievement(uc, achievementId, GetInitAchievementProgress(uc, achievementId, 0));
}

void OpenAchievementAndRemoveLastClaimedOne(TrackableUserContext& uc, int achievementId) {
  const auto [previousId, previous] = FindPrevious(uc, achievementId);
  if (!previous) return;
  OpenAchievement(uc, achievementId, GetInitAchievementProgress(uc, achievementId, previous->Progress));
  // Comes last because `previous` points to the account's own record, whose progress is read
  // above.
  uc.Achievements.Remove(previousId);
}

void SetAchievement(TrackableUserContext& uc, AchievementType type) {
  if (IsCumulativeType(type)) return;
  for (const int id : uc.Achievements.Keys()) {
    // Returns at the first match, so a second achievement of the same type keeps its progress.
    if (Achievement::Table()[id].Type == type) return OpenAchievement(uc, id, GetCurrentAchievementProgress(uc, type));
  }
}

void CumulativeAchievement(TrackableUserContext& uc, AchievementType type, int value, int goalExtra) {
  if (!IsCumulativeType(type)) return;
  for (const int id : uc.Achievements.Keys()) {
    const Achievement& row = Achievement::Table()[id];
    // A `GoalExtra` of 0 accepts any event of the type; a row with 3 counts only events that pass
    // 3.
    if (row.Type != type || (row.GoalExtra != 0 && row.GoalExtra != goalExtra)) continue;
    // One that is finished keeps counting for the next of its chain.
    UserAchievement record = uc.Achievements[id].Clone();
    if (record.State == AchievementStateType::Open || row.NextAchievementId > 0) {
      record.AddProgress(value);
      Store(uc, row, record);
    }
    // Leaves after the first fit even when that one was finished, had no next and so was not
    // raised.
    if (type != AchievementType::PvpWinCount) return;
  }
}

// Opening the next achievement and handing out the rewards happen in one call, so the caller has
// to check the state beforehand.
std::optional<ClaimedRewards> ClaimAchievement(TrackableUserContext& uc, int achievementId) {
  if (!uc.Achievements.ContainsKey(achievementId)) return std::nullopt;
  const Achievement& row = Achievement::Table()[achievementId];
  UserAchievement record = uc.Achievements[achievementId].Clone();
  record.Claim();
  uc.Achievements.Set(achievementId, record);
  if (row.NextAchievementId > 0) {
    // Progress beyond the goal is kept: a claim at 12 for a goal of 10 opens the next at 12, and
    // `Store` checks that against the new goal at once. The last of a chain skips this and stays
    // in the account as claimed.
    OpenAchievement(uc, row.NextAchievementId, record.Progress);
    uc.Achievements.Remove(achievementId);
  }

  ClaimedRewards claimed;
  // Every reward is sorted against the account before any is applied, so `ApplyRewards` must stay
  // after the loop; applying inside it could change how a later reward is sorted.
  for (const Goods goods : row.GoodsRewards) {
    (CheckGrindedReward(uc, goods) ? claimed.GrindedRewards : claimed.Rewards).push_back(goods);
  }
  ApplyRewards(uc, claimed.Rewards, claimed.GrindedRewards);
  return claimed;
}

}  // namespace velmor::UserExtensions
