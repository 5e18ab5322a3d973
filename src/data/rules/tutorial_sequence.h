#pragma once

#include <array>

#include "data/enums/user_tutorial.h"

// The order of the tutorial's steps, and where a player stands in it. Every function takes the player's `Tutorial`
// flags. An open step is the first one not completed, or `None` when there is none left.
namespace velmor::TutorialSequenceManager {

inline constexpr std::array InGameTutorialSequenceAry = {
    UserTutorial::InGameTutorialStage1, UserTutorial::InGameTutorialStage2, UserTutorial::InGameTutorialStage3,
    UserTutorial::InGameTutorialStage6};

inline constexpr std::array InGameTutorialIncludeTrainingPvpSequenceAry = {
    UserTutorial::InGameTutorialStage1, UserTutorial::InGameTutorialStage2, UserTutorial::InGameTutorialStage3,
    UserTutorial::InGameTutorialStage6, UserTutorial::InGameTrainingPvp1,   UserTutorial::InGameTrainingPvp2};

// The steps on the menu screens.
inline constexpr std::array PreGameTutorialSequenceAry = {
    UserTutorial::GuideForGainUltimateSpell, UserTutorial::UnlockSecondTutorialChest,
    UserTutorial::OpenSecondTutorialChest, UserTutorial::ChangeUserName};

UserTutorial GetOpenedInGameTutorial(UserTutorial progress);
UserTutorial GetOpenedInGameTutorialIncludeTraining(UserTutorial progress);
UserTutorial GetOpenedPreGameTutorial(UserTutorial progress);

bool IsAllInGameTutorialCompeted(UserTutorial progress);
bool IsAllInGameTutorialIncludeTrainingCompeted(UserTutorial progress);

UserTutorial GetLastCompletedInGameTutorial(UserTutorial progress);
// The position of that stage, counted from 1. Stages skipped before it count too.
int GetCompletedInGameTutorialCount(UserTutorial progress);

}  // namespace velmor::TutorialSequenceManager
