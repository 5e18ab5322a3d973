// The player's gestures in a lesson. They do what they always do, and the script hears of every press and release but
// the cancel of a card or skill that the game takes away, for a pause or for a dialog over the battle.
#pragma once

#include "battle_ui/input/gesture_handler.h"
#include "data/rows/tutorial_trigger.h"

namespace velmor {

class TutorialGameController;

class TutorialGestureHandler final : public GestureHandler {
 public:
  TutorialGestureHandler(TutorialGameController& battle, GameUiHandler& ui, CameraController& camera);

  void OnCameraInputGesture(GestureType type, std::optional<Vec3> vector) override;
  bool OnChampionCardGesture(const Gesture& gesture, BattleChampionSlot& slot) override;
  bool OnSpellCardGesture(const Gesture& gesture, BattleSpellCardSlot& slot) override;
  bool OnChampionActiveSkillGesture(const Gesture& gesture, UnitChampion& actor, BattleChampionSlot* slot) override;

 private:
  bool Watch(const Gesture& gesture, TutorialTriggerActionCompleteType kind, const std::function<bool()>& handle);

  TutorialGameController& _lesson;
};

}  // namespace velmor
