/*
 * Carries an attack object along its way, one step at a time. The constructor settles the kind of
 * way, and Advance moves along the current direction, which steering changes by turning the
 * rotation. For a moving object, an arc comes before the straight or homing way, which takes over
 * when the waypoints run out.
 */
#include "battle/skills/attack_objects/attack_object_flight.h"

#include "battle/simulation/units/unit_object.h"
#include "core/math/geometry.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// Shots go for the chest.
constexpr float kAimHeightShare = 0.7f;

}  // namespace

AttackObjectFlight::AttackObjectFlight(const AttackObjectDescription& description, const AttackObjectLaunch& launch,
                                       const UnitObject& actor, const UnitObject* target)
    : Position(launch.SpawnPosition),
      _spawnPosition(launch.SpawnPosition),
      _moveSpeed(description.MoveSpeed),
      _moveType(description.BaseMoveType),
      _moveDirection(launch.Direction) {
  Face(launch.Direction);
  Vec3 arcEnd = launch.EndPosition;
  if (_moveType == BaseMoveType::Position) {
    _moveDirection = Normalized(launch.EndPosition - Position);
    _travelDistance = Distance(Position, launch.EndPosition);
  } else if (_moveType == BaseMoveType::Target) {
    // A target already lost at launch turns this into a straight flight along the actor's facing,
    // without an arc. `target` must not be null here.
    if (!target->IsTargetable()) {
      _moveType = BaseMoveType::Position;
      _moveDirection = actor.Facing;
      _travelDistance = GameRule::Data().AttackObjectDestroyDistance;
      return;
    }
    HeadFor(*target);
    arcEnd = AimPoint();
  }
  if (description.WaypointHeightMax > 0) StartArc(arcEnd, description.WaypointHeightMax);
}

void AttackObjectFlight::HeadFor(const UnitObject& target) {
  _moveTarget = &target;
  _moveDirection = Normalized(target.Position - Position);
  _aimHeight = target.Height * kAimHeightShare;
}

Vec3 AttackObjectFlight::AimPoint() const { return _moveTarget->Position + kUp * _aimHeight; }

void AttackObjectFlight::StartArc(Vec3 end, float height) {
  _arcDuration = EngineUtility::GetDistance(Position, end) / _moveSpeed;
  // A distance or speed of 0 gives 0, infinity or NaN; without waypoints FollowArc never divides
  // by it.
  if (_arcDuration > 0 && std::isfinite(_arcDuration)) _waypoints = EngineUtility::GetWaypoints(Position, end, height);
}

bool AttackObjectFlight::Advance(float step) {
  if (_moveType == BaseMoveType::None) return true;

  if (!_waypoints.empty()) {
    FollowArc(step);
  } else if (_moveType != BaseMoveType::Target) {
    // Checked before moving, so the end can be overshot: with 0.2 per step and a distance of 0.5,
    // it still goes from 0.4 to 0.6.
    if (_moveType == BaseMoveType::Position && Distance(_spawnPosition, Position) >= _travelDistance) return false;
    Face(_moveDirection);
  } else if (_moveTarget->IsTargetable()) {
    SteerTo(AimPoint());
  } else {
    // The travel distance is still 0, so this step's move is the last one.
    _moveType = BaseMoveType::Position;
  }
  Position = Lerp(Position, Position + _moveDirection * _moveSpeed, step);
  return true;
}

void AttackObjectFlight::FollowArc(float step) {
  _arcElapsed += step;
  // Time picks the waypoint: with 10 waypoints over 2 seconds, 0.5 seconds give 2.5 and so index
  // 2.
  const int index = FloorToInt(_arcElapsed / _arcDuration * static_cast<float>(_waypoints.size()));
  if (index < std::ssize(_waypoints)) {
    SteerTo(_waypoints[index]);
  } else {
    _waypoints.clear();
  }
}

void AttackObjectFlight::Face(Vec3 direction) {
  // A zero direction gives no rotation; the old one stays and SteerTo flies on forward.
  if (!IsNearlyZero(direction)) Rotation = LookRotation(direction);
}

void AttackObjectFlight::SteerTo(Vec3 point) {
  Face(point - Position);
  _moveDirection = Forward();
}

}  // namespace velmor
