// Plays the lessons of the menu screens as a newcomer would: it reads each text, taps what the finger points at, and
// where a text asks for something else, such as opening a chest, does that.
#pragma once

#include <functional>
#include <string_view>

#include "support/launcher/game_test.h"

namespace velmor {

class MenuPupil {
 public:
  explicit MenuPupil(GameTest& game) : _game(game) {}

  // Called with each text once it has been read, for a look at the screen.
  std::function<void(int textId)> OnRead;
  // And with the name of the picture once the finger has gone on in a step.
  std::function<void(std::string_view picture)> OnFingerMoved;

  // Waits for the text with that id, and takes a picture of it.
  void Read(int textId);
  // Reads, then taps what the finger points at.
  void Follow(int textId);
  // Once the finger has gone on to something else in the same step, takes a picture of it and taps that.
  void FollowOnTo(std::string_view picture);
  // Taps what the finger points at, text after text, from the first text to the last: it opens the chest and closes
  // the upgrade's result as the texts ask. A text that the lesson has already gone past is left out.
  void FollowOn(int firstText, int lastText);

  // From the first text to the home page.
  void LearnTheUltimateSpell();
  // From the locked chest of the second lesson to the upgraded champion in the deck.
  void OpenTheLessonChest();
  // The first half of that: the chest unlocked, opened and closed.
  void UnlockAndOpenTheLessonChest();
  // Up to the chest's countdown.
  void UnlockTheChest();
  // From a chest that is ready to the upgraded champion in the deck.
  void OpenTheReadyLessonChest();

 private:
  // Opened and closed.
  void OpenTheChest();
  // Once opened: until the last of its cards shows, with the text beside it.
  void RevealTheChest();
  bool SeesText(int textId) const;

  GameTest& _game;
};

}  // namespace velmor
