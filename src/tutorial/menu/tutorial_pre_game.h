// Runs the main menu's lessons, one at a time, when the home page asks for one. However a lesson ends, the screen is
// given back as it was; one that was cut short stays open, and is offered again.
#pragma once

#include "data/enums/user_tutorial.h"
#include "engine/scene/component.h"
#include "ui/guide/menu_guide.h"

namespace velmor {

class TutorialPreGame : public Component {
 public:
  VELMOR_COMPONENT(TutorialPreGame, Component, MenuGuide)

  Ref<velmor::MenuGuide> MenuGuide;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StartTutorial(UserTutorial tutorialType);
  // Delayed, the screen is given back one fixed step later, once every screen has had that step to react to the stop.
  void StopCurrentTutorial(bool isDelayed);
  // Leaves the screen and the flag as they are.
  void StopLesson();
  Task ProcessStartTutorial(UserTutorial tutorialType);
  Task ProcessGuidedLesson(UserTutorial tutorialType);
  Task ProcessGiveScreenBackLater();
  void GiveScreenBack();
  // Tells the screens when it changes.
  void SetDoing(bool isDoing);

  Task _current;
  Task _givingBack;
};

}  // namespace velmor
