/*
 * Scans a fixed list of steps against the player's flags in two directions: forwards for the first
 * open step, backwards for the last completed one. The two answers can disagree when a step was
 * skipped, because each scan stops at its own first match.
 */
#include "data/rules/tutorial_sequence.h"

#include <span>

namespace velmor::TutorialSequenceManager {
namespace {

UserTutorial FirstOpen(std::span<const UserTutorial> steps, UserTutorial progress) {
  for (const UserTutorial step : steps) {
    if (!IsTutorialCompleted(progress, step)) return step;
  }
  return UserTutorial::None;
}

}  // namespace

UserTutorial GetOpenedInGameTutorial(UserTutorial progress) { return FirstOpen(InGameTutorialSequenceAry, progress); }

UserTutorial GetOpenedInGameTutorialIncludeTraining(UserTutorial progress) {
  return FirstOpen(InGameTutorialIncludeTrainingPvpSequenceAry, progress);
}

UserTutorial GetOpenedPreGameTutorial(UserTutorial progress) { return FirstOpen(PreGameTutorialSequenceAry, progress); }

bool IsAllInGameTutorialCompeted(UserTutorial progress) {
  return GetOpenedInGameTutorial(progress) == UserTutorial::None;
}

bool IsAllInGameTutorialIncludeTrainingCompeted(UserTutorial progress) {
  return GetOpenedInGameTutorialIncludeTraining(progress) == UserTutorial::None;
}

UserTutorial GetLastCompletedInGameTutorial(UserTutorial progress) {
  const int position = GetCompletedInGameTutorialCount(progress);
  return position > 0 ? InGameTutorialSequenceAry[position - 1] : UserTutorial::None;
}

int GetCompletedInGameTutorialCount(UserTutorial progress) {
  // Starting from the end steps over gaps. With only Stage1 and Stage3 completed, 4 drops to 3 and
  // stops there, although GetOpenedInGameTutorial still gives Stage2.
  int position = InGameTutorialSequenceAry.size();
  while (position > 0 && !IsTutorialCompleted(progress, InGameTutorialSequenceAry[position - 1])) --position;
  return position;
}

}  // namespace velmor::TutorialSequenceManager
