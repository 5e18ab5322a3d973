#pragma once

#include "core/records/enum_table.h"

namespace velmor {

// The steps of the tutorial. A player's progress is the set of steps completed; `TutorialSequenceManager` knows their
// order.
VELMOR_FLAGS(UserTutorial, int, None = 0, InGameTutorialStage1 = 1 << 0, InGameTutorialStage2 = 1 << 1,
             InGameTutorialStage3 = 1 << 2, InGameTutorialStage6 = 1 << 5, InGameTrainingPvp1 = 1 << 8,
             InGameTrainingPvp2 = 1 << 9, UnlockSecondTutorialChest = 1 << 14, OpenSecondTutorialChest = 1 << 15,
             ChangeUserName = 1 << 20, GuideForGainUltimateSpell = 1 << 17,
             DevInGameTutorialAll = InGameTutorialStage1 | InGameTutorialStage2 | InGameTutorialStage3 |
                                    InGameTutorialStage6 | InGameTrainingPvp1 | InGameTrainingPvp2,
             DevOpenTutorialChestAll = UnlockSecondTutorialChest | OpenSecondTutorialChest, TutorialAll = -1);

// Every bit of the step has to be set, so `None` always counts as completed.
constexpr bool IsTutorialCompleted(UserTutorial progress, UserTutorial step) {
  return (int(progress) & int(step)) == int(step);
}

}  // namespace velmor
