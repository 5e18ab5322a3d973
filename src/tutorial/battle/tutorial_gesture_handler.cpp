/*
 * Passes the player's gestures on to the ordinary handling and tells the lesson about them along
 * the way. Card and skill gestures go through Watch, which reports a press before the handling and
 * a click after it. For a release it hands the handling itself to the lesson, with the kind of
 * action it may complete. Camera gestures take a shorter way of their own, with no such kind.
 */
#include "tutorial/battle/tutorial_gesture_handler.h"

#include "tutorial/script/tutorial_game_controller.h"

namespace velmor {

using CompleteType = TutorialTriggerActionCompleteType;

TutorialGestureHandler::TutorialGestureHandler(TutorialGameController& battle, GameUiHandler& ui,
                                               CameraController& camera)
    : GestureHandler(battle, ui, camera), _lesson(battle) {}

void TutorialGestureHandler::OnCameraInputGesture(GestureType type, std::optional<Vec3> vector) {
  if (type == GestureType::Pressed) _lesson.OnGesturePressed();
  GestureHandler::OnCameraInputGesture(type, vector);
  // The pause is asked about after the base class has handled the release, so the script sees the
  // state that the handling left behind.
  if (type == GestureType::Release)
    _lesson.StateContext.OnCameraInputGestureReleased(_lesson.IsGamePausedForTutorial());
}

bool TutorialGestureHandler::OnChampionCardGesture(const Gesture& gesture, BattleChampionSlot& slot) {
  return Watch(gesture, CompleteType::SpawnChampion,
               [&] { return GestureHandler::OnChampionCardGesture(gesture, slot); });
}

bool TutorialGestureHandler::OnSpellCardGesture(const Gesture& gesture, BattleSpellCardSlot& slot) {
  return Watch(gesture, CompleteType::CastSpell, [&] { return GestureHandler::OnSpellCardGesture(gesture, slot); });
}

bool TutorialGestureHandler::OnChampionActiveSkillGesture(const Gesture& gesture, UnitChampion& actor,
                                                          BattleChampionSlot* slot) {
  return Watch(gesture, CompleteType::ActiveSkill,
               [&] { return GestureHandler::OnChampionActiveSkillGesture(gesture, actor, slot); });
}

// The callers' lambdas capture their arguments by reference, so handle has to be run before Watch
// returns and must not be kept.
bool TutorialGestureHandler::Watch(const Gesture& gesture, CompleteType kind, const std::function<bool()>& handle) {
  // What the game takes out of the player's hand is no answer to the script: it neither resumes a pause nor counts as a
  // slip, and behind a dialog the lesson stays where it is.
  if (gesture.IsTakenAway) return _lesson.OnGestureTakenAway(handle);
  const GestureType type = gesture.Type;
  if (type == GestureType::Release) return _lesson.OnGestureReleased(kind, handle);
  if (type == GestureType::Pressed) _lesson.OnGesturePressed();
  const bool isPlayed = handle();
  if (type == GestureType::Click) _lesson.OnGestureClicked();
  return isPlayed;
}

}  // namespace velmor
