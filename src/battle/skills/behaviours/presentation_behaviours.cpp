/*
 * Plays the animation, camera motions and sounds of a skill through the actor's look and the
 * battle's view. Animation and camera are handled at once, whereas sounds run as a cancelable task
 * that waits between them. Sounds already played are reported back to the behaviour, which can
 * then take them back on a cancel.
 */
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/behaviour_kinds.h"

namespace velmor {
namespace {

// Holds the behaviour by shared pointer, as the task needs it after each wait. The delays add up:
// two sounds with delays of 0.5 and 1 second start at 0.5 and 1.5 seconds.
Task ProcessPlaySound(std::shared_ptr<ActionBehaviour> behaviour) {
  GameController& battle = behaviour->Battle();
  const auto description = behaviour->Description<BehaviourDescSound>();
  for (const SoundDescription& sound : description->SoundDescriptions) {
    co_await battle.WaitSeconds(sound.DelaySeconds);
    battle.View.PlaySound(sound.Name);
    // Listed only once it has been started; a sound still waiting is dropped with the task itself.
    if (sound.IsCancelable) behaviour->AddCancelableSound(sound.Name);
  }
}

}  // namespace

void ActionBehaviourAnimation(const BehaviourDescAnimation& behaviour, SkillArgument& argument) {
  if (const auto& animation = behaviour.AnimationDescription) {
    argument.Actor->Look.SetAnimation(animation->Name, animation->Speed * argument.AttackSpeedMultiplier);
  }
}

void ActionBehaviourCamera(const BehaviourDescCamera& behaviour, SkillArgument& argument) {
  const UnitObject& actor = *argument.Actor;
  GameController& battle = actor.Battle();
  const CameraMotionDescription* motion = behaviour.CameraMotionDescription.get();
  // A missing motion needs no test of its own, because dynamic_cast turns null into null and no
  // branch is taken.
  if (const auto* shake = dynamic_cast<const CameraMotionDescShake*>(motion)) battle.View.OnShakeCamera(*shake);

  // Only the player's own skills may take the camera away from them.
  if (battle.Context.IsReplay || actor.TeamSide != battle.Context.MyTeamSide) return;
  if (const auto* zoom = dynamic_cast<const CameraMotionDescZoom*>(motion)) battle.View.OnZoomCamera(*zoom);
  if (const auto* trace = dynamic_cast<const CameraMotionDescTraceActor*>(motion)) {
    battle.View.OnTraceCamera(*trace, actor);
  }
}

void ActionBehaviourSound(const BehaviourDescSound&, SkillArgument&, ActionBehaviour& behaviour) {
  behaviour.StartCancelable(ProcessPlaySound(behaviour.shared_from_this()));
}

}  // namespace velmor
