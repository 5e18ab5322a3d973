// The four lessons of the main menu, in the order in which a player meets them. None marks itself as completed: the
// requests that the player makes on the way do that.
#pragma once

#include "core/tasks/task.h"

namespace velmor {

class MenuLesson;

// Ends with the finger on the battle button, whatever the player has still to learn.
Task ProcessStartUltimateSpellTutorial(MenuLesson& lesson);
Task ProcessStartUnlockChestTutorial(MenuLesson& lesson);
// Opening the chest, upgrading the champion that was in it, and putting that champion into the deck. Ends with the
// finger on the battle button while a tutorial battle is still to be won.
Task ProcessStartChampionTutorial(MenuLesson& lesson);
// Only a row of dialogs, with no curtain and no finger.
Task ProcessStartChangeUserNameTutorial();

}  // namespace velmor
