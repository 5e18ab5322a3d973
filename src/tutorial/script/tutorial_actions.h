// Carries out the actions of a lesson's script: each goes to the screen, to one of the sides or to the battle itself.
#pragma once

#include <optional>

namespace velmor {

class TutorialGameController;
struct TutorialTriggerAction;

// Gives the control tick at which the action is over, and nothing for one that takes no time.
std::optional<int> DoTutorialTriggeredAction(TutorialGameController& battle, const TutorialTriggerAction& action);

}  // namespace velmor
