/*
 * Passes the steps of a gesture on to the HUD, the battle and the camera. For a card or a skill,
 * the three press steps only inform the HUD and a click does nothing. A release first lets the HUD
 * finish and then asks the battle to play, and the battle's answer becomes the result; the other
 * steps return false. Camera drags take their own path: a press step moves the view at once, and a
 * release starts a glide task in `_glide` that runs over the following frames.
 */
#include "battle_ui/input/gesture_handler.h"

#include "battle/simulation/control/user_game_controller.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/hud/game_ui_handler.h"
#include "core/time/active_timer.h"
#include "engine/scene/engine.h"

namespace velmor {

void GestureHandler::OnCameraInputGesture(GestureType type, std::optional<Vec3> vector) {
  if (!vector || (type != GestureType::Pressing && type != GestureType::Release)) return;
  // The old glide has to end before this step acts, or both would move the camera. A call without
  // a vector has already returned, so it leaves a running glide alone.
  _glide.Stop();
  if (type == GestureType::Pressing) {
    Camera.MoveBy(*vector);
  } else {
    _glide = G::AppTasks().Start(ProcessGlide(*vector));
  }
}

Task GestureHandler::ProcessGlide(Vec3 velocity) {
  const GameCameraRule& rule = GameCameraRule::Data;
  const Vec3 acceleration = Normalized(velocity) * rule.CameraAcceleration;
  const ActiveTimer timer(TimerUpdateType::IndependentUpdate, rule.CameraMoveByDragTimeSeconds);
  for (Vec3 travelled{0}; timer.Active(); co_await NextFrame{}) {
    const float seconds = timer.ElapsedTime();
    // The distance since the release is worked out afresh from the elapsed time, and the camera
    // moves only by what was added since the last frame, so the path does not depend on the frame
    // rate. With a velocity of 10 and an acceleration of -4, the total is 4.5 at 0.5 seconds and 8
    // at 1 second, so that second step moves 3.5.
    const Vec3 total = velocity * seconds + acceleration * (seconds * seconds / 2);
    Camera.MoveBy(total - std::exchange(travelled, total));
  }
}

bool GestureHandler::OnChampionCardGesture(const Gesture& gesture, BattleChampionSlot& slot) {
  switch (gesture.Type) {
    case GestureType::Click:
      break;
    case GestureType::Pressed:
      Ui.OnChampionCardPressed(slot, gesture.Finger);
      break;
    case GestureType::Pressing:
      Ui.OnChampionCardPressing(slot, gesture.Finger);
      break;
    case GestureType::PressingInCancelArea:
      Ui.OnChampionCardPressingInCancelArea(slot, gesture.Finger);
      break;
    case GestureType::Release:
      Ui.OnChampionCardReleased(slot);
      // The HUD has been told by now, so it also hears of a cancel. Without a position the battle
      // is not asked and the result is false.
      return gesture.Position && Battle.PlayChampionCard(*slot.BattleChampionCard, *gesture.Position);
  }
  return false;
}

bool GestureHandler::OnSpellCardGesture(const Gesture& gesture, BattleSpellCardSlot& slot) {
  switch (gesture.Type) {
    case GestureType::Click:
      break;
    case GestureType::Pressed:
      Ui.OnSpellCardPressed(slot, gesture.Finger);
      break;
    case GestureType::Pressing:
      Ui.OnSpellCardPressing(slot, gesture.Finger);
      break;
    case GestureType::PressingInCancelArea:
      Ui.OnSpellCardPressingInCancelArea(slot, gesture.Finger);
      break;
    case GestureType::Release:
      Ui.OnSpellCardReleased(slot);
      // A target alone is not enough to play a spell: the position is required. Any outcome but a
      // refusal counts as played.
      return gesture.Position && Battle.PlaySpellCard(*slot.BattleSpellCard, *gesture.Position, gesture.Target) !=
                                     UserGameController::SpellPlay::Refused;
  }
  return false;
}

bool GestureHandler::OnChampionActiveSkillGesture(const Gesture& gesture, UnitChampion& actor,
                                                  BattleChampionSlot* slot) {
  switch (gesture.Type) {
    case GestureType::Click:
      break;
    case GestureType::Pressed:
      Ui.OnActiveSkillPressed(actor, slot, gesture.Finger);
      break;
    case GestureType::Pressing:
      Ui.OnActiveSkillPressing(actor, gesture.Finger);
      break;
    case GestureType::PressingInCancelArea:
      Ui.OnActiveSkillPressingInCancelArea(actor, gesture.Finger);
      break;
    case GestureType::Release:
      Ui.OnActiveSkillReleased(actor, slot);
      // Unlike a card's, the position may be missing here; it is passed on as it is, and the
      // battle decides.
      return Battle.PlayActiveSkill(actor, gesture.Position, gesture.Target);
  }
  return false;
}

}  // namespace velmor
