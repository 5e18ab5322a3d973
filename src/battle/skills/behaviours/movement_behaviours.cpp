/*
 * Moves units for skills: a timed move of the actor, a delayed teleport of the targets, a recall
 * of the targets to their tower, and a turn of the actor. The timed move goes through the actor's
 * MoveSystem as a cancelable task, while teleport and recall set positions at once and sync them.
 * Tasks that wait work on their own copy of the argument, but the units in it are live, so
 * positions read after a wait are those of that moment.
 */
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/move_system.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/behaviour_kinds.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/status/crowd_control_system.h"

namespace velmor {
namespace {

Vec3 GetMoveDirection(const BehaviourDescMove& move, const SkillArgument& argument) {
  const UnitObject& actor = *argument.Actor;
  // A first target overrides the direction type of the description, which counts only when there
  // is none.
  if (const UnitObject* target = argument.FirstTarget()) return Normalized(target->Position - actor.Position);
  switch (move.ActorDirectionType) {
    case ActorDirectionType::Backward:
      return -argument.Direction;
    case ActorDirectionType::TeamForward:
      return actor.TeamForward;
    case ActorDirectionType::UserInputPosition:
      return Normalized(argument.Position - actor.Position);
    default:
      return argument.Direction;
  }
}

// Towards a target, the point where the two bodies touch.
Vec3 GetDestinationPosition(const BehaviourDescMove& move, const SkillArgument& argument) {
  const UnitObject& actor = *argument.Actor;
  const UnitObject* target = argument.FirstTarget();
  if (!target || move.ActorDirectionType == ActorDirectionType::UserInputPosition) return argument.Position;
  // With the actor at x = 0, the target at x = 10 and radii 1 and 2, the gap is 10 - 3 = 7 and the
  // actor stops at x = 7, its edge meeting the target's at 8. If the bodies already overlap, the
  // gap is negative and the point lies behind the actor.
  const float gap = Distance(actor.Position, target->Position) - (actor.Radius + target->Radius);
  return actor.Position + GetMoveDirection(move, argument) * gap;
}

Vec3 GetStopPosition(const BehaviourDescMove& move, const SkillArgument& argument) {
  // The offset runs along the move, so a negative one stops short: with a destination at x = 7 and
  // an offset of -2 from it, a move towards positive x ends at x = 5.
  const Vec3 offset = GetMoveDirection(move, argument) * move.StopOffset;
  switch (move.StopOffsetType) {
    case BehaviourDescMove::StopPositionOffsetType::FromActor:
      return argument.Actor->Position + offset;
    case BehaviourDescMove::StopPositionOffsetType::FromDestination:
      return GetDestinationPosition(move, argument) + offset;
    default:
      return GetDestinationPosition(move, argument);
  }
}

Task ProcessExecuteMove(std::shared_ptr<const BehaviourDescMove> move, SkillArgument argument) {
  UnitObject& actor = *argument.Actor;
  // Changes only the task's own copy of the argument; the other behaviours of the action keep the
  // zero direction.
  if (IsNearlyZero(argument.Direction)) argument.Direction = actor.TeamForward;
  // Taken before the delay, so that an undoing move returns to where the actor stood when the
  // behaviour ran, even if something shifts it during the wait. Other destinations are worked out
  // after the delay, from the positions at that time.
  const Vec3 start = actor.Position;
  co_await actor.Battle().WaitSeconds(move->MoveDelaySeconds);
  const Vec3 destination = move->IsUndoPosition ? start : GetStopPosition(*move, argument);
  actor.MoveSystem->TryChangeState(MoveStateType::Action,
                                   {.Destination = destination, .DurationSeconds = move->DurationSeconds});
  // Keeps the task alive for as long as the move is meant to last, whether or not the MoveSystem
  // accepted the new state.
  co_await actor.Battle().WaitSeconds(move->DurationSeconds);
}

void PlaceOnGround(UnitObject& unit, Vec3 position) {
  unit.Place({position.x, 0, position.z});
  unit.SyncUpdatePosition();
}

// Takes plain values instead of the description, because the caller's reference to it need not
// outlive the wait.
Task ProcessTeleport(float delaySeconds, bool isToActor, SkillArgument argument) {
  co_await argument.Actor->Battle().WaitSeconds(delaySeconds);
  // Both points are fixed before the loop, since the actor may be among the targets and would
  // shift them when placed. Targets keep their formation: with the actor at x = 10 and the
  // position at x = 30, a target at x = 12 lands at x = 32. Towards the actor, one at x = 28 lands
  // at x = 8.
  const Vec3 from = isToActor ? argument.Position : argument.Actor->Position;
  const Vec3 to = isToActor ? argument.Actor->Position : argument.Position;
  for (UnitObject* target : argument.Targets) PlaceOnGround(*target, to + (target->Position - from));
}

// In front of the tower of the lane that the unit is in.
Vec3 GetMoveToTowerPosition(const BehaviourDescReturnToBase& recall, const UnitObject& unit) {
  const GameController& battle = unit.Battle();
  const auto& base = battle.Map.Description.TeamBaseObjectSettings.at(unit.TeamSide == TeamSide::PlayerLeft ? 0 : 1);
  // The summoner's z divides the lanes. With fewer than two towers the answer is false, so that
  // the index below stays at the first tower.
  const bool isInLowerLane = base.GuardTowers.size() >= 2 && base.SummonerPosition.z > unit.Position.z;
  const float distance = recall.DistanceForReturnToTower * (battle.Context.IsOneGuardTowerMode ? 0.5f : 1.0f);
  return base.GuardTowers.at(isInLowerLane ? 1 : 0).Position + unit.TeamForward * distance;
}

}  // namespace

void ActionBehaviourMove(const BehaviourDescMove&, SkillArgument& argument, ActionBehaviour& behaviour) {
  if (!argument.Actor->MoveSystem) return;
  behaviour.StartCancelable(ProcessExecuteMove(behaviour.Description<BehaviourDescMove>(), argument));
}

Task ActionBehaviourTeleport(const BehaviourDescTeleport& teleport, SkillArgument& argument) {
  const bool isToActor = teleport.DestinationType == BehaviourDescTeleport::DestinationPositionType::Actor;
  return ProcessTeleport(teleport.TeleportDelaySeconds, isToActor, argument);
}

void ActionBehaviourReturnToBase(const BehaviourDescReturnToBase& recall, SkillArgument& argument,
                                 ActionBehaviour& behaviour) {
  for (UnitObject* target : argument.Targets) {
    // Each target goes to a tower of its own team, picked by the lane it stands in before it is
    // placed.
    PlaceOnGround(*target, GetMoveToTowerPosition(recall, *target));
    if (recall.RemoveAllCrowdControls) {
      target->BuffSystem->RemoveAllDebuffs(false);
      target->CrowdControlSystem->RemoveAll();
    }
    // Once for each target, and each time on all of them. The other client does the same.
    behaviour.StartNested(recall.BehaviourDescsOnReturnToBase, argument);
  }
}

void ActionBehaviourChangeActorDirection(const BehaviourDescChangeActorDirection& turn, SkillArgument& argument) {
  argument.Actor->LookAtDirection(turn.Direction);
}

}  // namespace velmor
