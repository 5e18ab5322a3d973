/*
 * Launches attack objects and spawns units for a skill. Both start from a base position taken from
 * the actor, the first target or the chosen position, and turn their offsets from it into the
 * direction of the skill. An attack object goes straight to the AttackObjects manager, on every
 * client. Units are spawned by commands for a later tick, which only the master issues.
 */
#include <stdexcept>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/attack_objects/attack_object_manager.h"
#include "battle/skills/behaviours/behaviour_kinds.h"
#include "core/math/geometry.h"

namespace velmor {
namespace {

// The units of one spawn enter this many ticks apart.
constexpr int kTicksBetweenUnits = 2;

// Nothing when it is the target's and there is no target; the same below.
std::optional<Vec3> GetBasePosition(BasePositionType type, const SkillArgument& argument) {
  switch (type) {
    case BasePositionType::Actor:
      return argument.Actor->Position;
    case BasePositionType::Target:
      return argument.FirstTarget() ? std::optional(argument.FirstTarget()->Position) : std::nullopt;
    case BasePositionType::Position:
      return argument.Position;
    default:
      throw std::out_of_range("A spawning behaviour has no BasePositionType");
  }
}

std::optional<Vec3> GetBaseDirection(BaseDirectionType type, const SkillArgument& argument, Vec3 basePosition) {
  const UnitObject& actor = *argument.Actor;
  const auto towards = [&](const UnitObject& unit) {
    // Seen from the base position towards the unit. When the unit stands on that very point there
    // is no direction, as with the actor as both base and direction, and the team's forward takes
    // its place.
    const Vec3 direction = EngineUtility::GetDirection(basePosition, unit.Position);
    return IsNearlyZero(direction) ? actor.TeamForward : direction;
  };
  switch (type) {
    case BaseDirectionType::Actor:
      return towards(actor);
    case BaseDirectionType::Forward:
      return actor.Facing;
    case BaseDirectionType::TeamForward:
      return actor.TeamForward;
    case BaseDirectionType::Target:
      return argument.FirstTarget() ? std::optional(towards(*argument.FirstTarget())) : std::nullopt;
    case BaseDirectionType::UserInput:
    case BaseDirectionType::Inherited:
      return argument.Direction;
    default:
      throw std::out_of_range("An attack object has no BaseDirectionType");
  }
}

// Offsets are written as if the skill faced kForward. An offset of 2 along kForward therefore ends
// up 2 along the given direction, whichever way that points.
Vec3 TurnOnto(Vec3 direction, Vec3 offset) { return FromToRotation(kForward, direction) * offset; }

// Launches one object at each offset.
void Launch(const std::shared_ptr<const BehaviourDescSpawnAttackObject>& spawn, const SkillArgument& argument,
            std::span<const Vec3> offsets) {
  const AttackObjectDescription& object = spawn->AttackObjectDesc;
  const std::optional<Vec3> position = GetBasePosition(object.BasePositionType, argument);
  // Without a base position the launch is quietly dropped, whereas a missing direction also
  // cancels the actor's current action.
  if (!position) return;
  const std::optional<Vec3> direction = GetBaseDirection(object.BaseDirectionType, argument, *position);
  if (!direction) return argument.Actor->Actions.CancelCurrentAction();

  // The description's rotation is applied on top of the base direction, and the offsets below are
  // turned by the result, so they follow the rotation too.
  AttackObjectLaunch launch{.Direction = FromEuler(object.Rotation) * Normalized(*direction)};
  if (object.BaseMoveType == BaseMoveType::Position) {
    launch.EndPosition = argument.Position;
    // An object that collides with the map alone has to end on the ground, whatever height the
    // chosen position has.
    if (object.CollisionTargetType == CollisionTargetType::MapOnly) launch.EndPosition.y = 0;
  }
  for (const Vec3& offset : offsets) {
    launch.SpawnPosition = *position + TurnOnto(launch.Direction, offset);
    argument.Actor->Battle().AttackObjects->SpawnAttackObject(spawn, launch, argument);
  }
}

}  // namespace

void ActionBehaviourSpawnAttackObject(const BehaviourDescSpawnAttackObject& description, SkillArgument& argument,
                                      ActionBehaviour& behaviour) {
  const AttackObjectDescription& object = description.AttackObjectDesc;
  const UnitObject* first = argument.FirstTarget();
  // An object that moves to a target needs a living one. This comes before the branches, so it
  // ends the behaviour without cancelling the action.
  if (object.BaseMoveType == BaseMoveType::Target && (!first || first->IsDeadOrDespawned())) return;

  const auto spawn = behaviour.Description<BehaviourDescSpawnAttackObject>();
  const Vec3 lift = kUp * argument.Actor->ModelOffsetY;
  if (description.IsSyncTargetsCount) {
    if (!first) return argument.Actor->Actions.CancelCurrentAction();
    // Launch looks only at the first target, so the argument is narrowed to one target at a time.
    // The full list is moved out first because the loop overwrites the one it came from.
    // Afterwards the argument holds just the last target.
    for (UnitObject* target : std::exchange(argument.Targets, {})) {
      argument.Targets = {target};
      Launch(spawn, argument, std::array{object.Offset + lift});
    }
  } else if (description.IsSyncWithRangeCount) {
    std::vector<Vec3> offsets;
    // A negative count must become 0 before the cast, or it would turn into a huge size. The loop
    // then adds nothing and nothing is launched.
    offsets.reserve(static_cast<size_t>(std::max(description.RangeCountOfSkillEffect, 0)));
    for (int i = 0; i < description.RangeCountOfSkillEffect; ++i) {
      offsets.push_back(EntryOrZero(description.OffsetsOfSkillEffect, i) + lift);
    }
    Launch(spawn, argument, offsets);
  } else {
    // Each repetition starts further along: with a repeated offset of 2 along kForward, indexes 0,
    // 1 and 2 add 0, 2 and 4.
    const Vec3 advance = static_cast<float>(argument.RepeatedIndex) * object.RepeatedSpawnOffset;
    Launch(spawn, argument, std::array{object.Offset + lift + advance});
  }
}

void ActionBehaviourSpawnUnits(const BehaviourDescSpawnUnits& spawn, SkillArgument& argument) {
  const UnitObject& actor = *argument.Actor;
  GameController& battle = actor.Battle();
  // If every client gave the commands, each unit would be spawned more than once. The checks below
  // therefore throw on the master alone.
  if (!battle.Context.IsMaster()) return;

  const std::optional<Vec3> base = GetBasePosition(spawn.BasePositionType, argument);
  if (!base) throw std::runtime_error("Invalid BehaviourDescSpawnUnits - no target exists");
  // Serves only to turn the offsets; the units' own angle comes from Degrees.
  const Vec3 direction = spawn.BasePositionType == BasePositionType::Actor ? actor.TeamForward : argument.Direction;

  const bool isCopy = spawn.UseObjectTableIdOfArgumentTarget;
  if (isCopy && argument.Targets.empty()) {
    throw std::runtime_error("Invalid BehaviourDescSpawnUnits(UseObjectTableIdOfArgumentTarget) - no target exists");
  }
  // A copy takes its id from the first target and is always a single unit, whatever UnitId and
  // UnitCount say. Level and team are still the actor's.
  const int unitId = isCopy ? argument.FirstTarget()->TableId : spawn.UnitId;
  const int count = isCopy ? 1 : spawn.UnitCount;

  for (int i = 0; i < count; ++i) {
    Vec3 position = *base + TurnOnto(direction, EntryOrZero(spawn.Offsets, i));
    position.y = 0;
    // The stagger comes on top of each unit's own delay: with equal delays the units at index 0, 1
    // and 2 enter 0, 2 and 4 ticks after the common tick.
    const int tick = battle.GetExecutionGameControlTick(EntryOrZero(spawn.DelaySecs, i)) + kTicksBetweenUnits * i;
    battle.Commands.SpawnUnitObject(actor.TeamId, unitId, actor.CardLevel, position, tick,
                                    EntryOrZero(spawn.Degrees, i));
  }
}

}  // namespace velmor
