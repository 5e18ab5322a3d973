// Plays a tutorial battle as a newcomer would: it closes the tips and copies whatever drag the finger shows, and does
// nothing else.
#pragma once

#include <functional>

#include "support/engine/driver.h"
#include "tutorial/guides/guide_gesture.h"

namespace velmor {

class TutorialGameController;

class LessonPupil {
 public:
  explicit LessonPupil(Driver& driver) : _driver(driver) {}

  // Just before a tip is closed or a drag is copied.
  std::function<void()> BeforeMove;
  // On every frame while it waits for something to do.
  std::function<void()> EveryFrame;

  // Waits for the scene, and until its battle is running.
  TutorialGameController& WaitForBattle();
  // Waits for the next tip or drag, or the end of the battle, and does as shown.
  void FollowOnce();
  // From the loading dialog until the result is on the screen.
  void PlayToTheResult();

  // The drag that the finger shows now, in canvas points.
  static std::optional<GuideGesture::Path> ShownDrag();

 private:
  Driver& _driver;
};

}  // namespace velmor
