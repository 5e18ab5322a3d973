/*
 * Walks units at their own speed, towards a target or along the rally points of a lane, while
 * steering around neighbours. WalkState::OnUpdate is the shared step: it refreshes the avoidance
 * push now and then, asks the derived state for a direction, blends the two, then moves and turns
 * the unit and predicts its position. Each concrete state adds its own Validate, which decides
 * when the walk is over.
 */
#include "battle/simulation/movement/walk_states.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/map/lanes.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/unit_object.h"
#include "core/math/geometry.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

using namespace EngineUtility;

// Between two refreshes the last push stays in force.
constexpr float kAvoidIntervalSeconds = 0.2f;
// In the unit's own radii.
constexpr float kPersonalSpace = 1.5f;
// Degrees away from the walking direction: 90 is straight sideways, 180 straight back.
constexpr float kMinAvoidAngle = 90;
constexpr float kMaxAvoidAngle = 150;
constexpr float kRallyPointReach = 3;
// Added to the attack range to get the distance used for both towers and covering allies.
constexpr float kRetreatMargin = 1.5f;
// This near its towers a retreating unit leaves the rally points and goes straight back.
constexpr float kStraightRetreatDistance = 5;

}  // namespace

Vec3 GetAvoidVector(const UnitObject& actor, Vec3 baseDirection, float speed) {
  const float space = kPersonalSpace * actor.Radius;
  Vec3 push{};
  for (const UnitObject* other : actor.Battle().Field.UnitObjects) {
    const float distance = GetDistance(other->Position, actor.Position);
    // Only the unit's own radius sets the reach, measured from centre to centre; the neighbour's
    // radius counts in the weight below.
    if (distance > space || other == &actor || other->IsDeadOrDespawned()) continue;
    // Nearer and larger neighbours push harder. With both radii 0.5 the space is 0.75, and a
    // neighbour at 0.6 pushes with 0.65.
    push += GetDirection(other->Position, actor.Position) * (space + other->Radius - distance);
  }
  // Neighbours on opposite sides can cancel each other out, which also leaves no push.
  if (IsNearlyZero(push)) return {};

  const float angle = Angle(ToVector2(baseDirection), ToVector2(push));
  // A push at 45 degrees is swung out to 90, one at 170 is brought back to 150, and one at 120
  // stays. The sign tells on which side of the walking direction the push lies. The replacement
  // has the length of baseDirection, so the summed strength is lost.
  if (angle < kMinAvoidAngle || angle > kMaxAvoidAngle) {
    const float side = Sign(baseDirection.z * push.x - baseDirection.x * push.z);
    push = GetRotatedVector3(baseDirection, side * Clamp(angle, kMinAvoidAngle, kMaxAvoidAngle));
  }
  return Magnitude(push) < speed ? Normalized(push) * speed : push;
}

WalkState::WalkState(UnitObject& actor, MoveStateType type, MovePriority priority, Vec3 baseDirection)
    : MoveBaseState(actor, type, priority), BaseDirection(baseDirection), _moveSpeed(actor.MoveSpeed()) {}

// The unit must be in its Move state and also free to move by itself.
bool WalkState::IsWalking() const { return Actor.State == BasicStateType::Move && Actor.IsSelfMovable(); }

// A change of speed ends the state, so that the next one starts the walk clip at the new pace.
bool WalkState::HasSameSpeed() const { return NearlyEqual(_moveSpeed, Actor.MoveSpeed()); }

void WalkState::OnUpdate() {
  // The largest minions give way to nobody.
  if (Actor.UnitObjectType != UnitObjectType::MinionLarge) UpdateCollisionAvoidVectorVector();
  // Normalizing means that the push changes only the heading, not the pace. A push as long as the
  // speed turns the walk by 45 degrees when it stands at 90, and by 75 when it stands at 150.
  const Vec3 direction = Normalized(UpdateDirection() * _moveSpeed + _avoidVector);
  // Kept for the next HasSameSpeed. States that do not ask for it, such as fear or retreat, simply
  // carry on at the new speed.
  _moveSpeed = Actor.MoveSpeed();
  Actor.MoveTowards(direction, _moveSpeed);
  Actor.LookAtFowardSmoothly(direction);
  PredictedPosition = Actor.Position + direction * _moveSpeed * GameRule::Data().GameTickDelayTime;
}

void WalkState::UpdateCollisionAvoidVectorVector() {
  const BattleClock& clock = Actor.Battle().Clock;
  // The stored tick starts at 0, so the first update of a new state works out its push at once.
  if (clock.GameControlTick < _updateCollisionTickCount) return;
  _updateCollisionTickCount = clock.GetGameControlTick(kAvoidIntervalSeconds);
  if (Actor.IsSelfMovable()) _avoidVector = GetAvoidVector(Actor, BaseDirection, _moveSpeed);
}

// A null target gives a zero direction, and Validate then ends the state.
MoveToTargetState::MoveToTargetState(UnitObject& actor, UnitObject* target)
    : WalkState(actor, MoveStateType::Target, MovePriority::None,
                target ? Normalized(target->Position - actor.Position) : Vec3{}),
      _target(target) {}

bool MoveToTargetState::Validate() const {
  return _target && !_target->IsDeadOrDespawned() && !Actor.Targeting.IsTargetInAttackRange() && IsWalking() &&
         HasSameSpeed();
}

// The target can be lost between the validation and the update.
void MoveToTargetState::OnUpdate() {
  if (_target) WalkState::OnUpdate();
}

// Storing the heading in BaseDirection lets the next avoidance push be bent around where the
// target is now.
Vec3 MoveToTargetState::UpdateDirection() { return BaseDirection = GetDirection(Actor.Position, _target->Position); }

// Picking the rally point needs BaseDirection, which the WalkState constructor has set by then.
LaneState::LaneState(UnitObject& actor, MoveStateType type, MovePriority priority, Vec3 baseDirection)
    : WalkState(actor, type, priority, baseDirection) {
  InitRallyPoint();
}

void LaneState::InitRallyPoint() {
  const RallyPoint& point = Actor.Battle().Map.GetNextRallyPoint(BaseDirection, Actor.Position);
  _destination = point.Position + point.GetRallyPointOffset(Actor.Position);
}

// The old waypoint may now lie behind the unit, or in the other lane.
void LaneState::OnPlaced() {
  WalkState::OnPlaced();
  InitRallyPoint();
}

Vec3 LaneState::UpdateDirection() {
  // The waypoint is exchanged before it is reached, so the unit does not have to stand exactly on
  // it.
  if (IsInRange(Actor.Position, _destination, kRallyPointReach)) InitRallyPoint();
  return GetDirection(Actor.Position, _destination);
}

MoveToTeamForwardState::MoveToTeamForwardState(UnitObject& actor)
    : LaneState(actor, MoveStateType::TeamFoward, MovePriority::None, actor.TeamForward) {}

// Seeing a target is enough to end the advance, even if it is still out of attack range.
bool MoveToTeamForwardState::Validate() const {
  return IsWalking() && !Actor.Targeting.IsTargetInSightRange() && HasSameSpeed();
}

// Only Charge heads the team's way; Fear and Retreat head against it.
MoveByCrowdControlState::MoveByCrowdControlState(UnitObject& actor, MoveStateType type, CrowdControlType cause)
    : LaneState(actor, type, MovePriority::OutOfControl,
                type == MoveStateType::Charge ? actor.TeamForward : -actor.TeamForward),
      _cause(cause) {}

bool MoveByCrowdControlState::Validate() const { return Actor.HasCc(_cause) && IsWalking(); }

bool MoveByRetreatState::Validate() const {
  // With an attack range of 5 this is 6.5. For a tower at x = -20 and a team facing +x, the
  // retreat ends once the unit is behind -26.5.
  const float range = Actor.GetStatusValue(StatusType::AttackRange) + kRetreatMargin;
  if (!MoveByCrowdControlState::Validate() || IsBackPositionOfTower(range)) return false;
  // Up to RetreatEndPositionX the unit keeps going whether covered or not. Behind it, the first
  // covering ally ends the retreat.
  return !IsBackPosition(Actor.TeamSide, Actor.Conditions.RetreatEndPositionX, Actor.Position.x) ||
         !IsCoveredByAlly(range);
}

Vec3 MoveByRetreatState::UpdateDirection() {
  // Asked for even when the result goes unused, so that the waypoint keeps up with the unit.
  const Vec3 alongLane = LaneState::UpdateDirection();
  // The negative offset puts the line in front of the tower: for one at x = -20 and a team facing
  // +x, the unit goes straight back from -15 on.
  return IsBackPositionOfTower(-kStraightRetreatDistance) ? BaseDirection : alongLane;
}

// A positive offset lies behind the tower, a negative one in front. Without guard towers the
// answer is no, and only cover or the end of the crowd control can stop the retreat.
bool MoveByRetreatState::IsBackPositionOfTower(float offset) const {
  const TeamHandler& team = Actor.Team();
  return !team.GuardTowers.empty() &&
         IsBackPosition(team.Side, team.GuardTowerPositionX - team.TeamForward.x * offset, Actor.Position.x);
}

// An ally holds the same lane at least `range` ahead of the unit, and no further up than where its retreat could end.
bool MoveByRetreatState::IsCoveredByAlly(float range) const {
  const TeamSide side = Actor.TeamSide;
  const float coverX = Actor.Position.x + Actor.TeamForward.x * range;
  // A unit at x = -10 facing +x with a range of 6.5 needs an ally beyond -3.5 but still behind
  // RetreatEndPositionX. Allies that are retreating themselves do not count.
  return std::ranges::any_of(Actor.Battle().Units.All(), [&](const UnitObject* ally) {
    return ally != &Actor && ally->TeamSide == side && !ally->IsDeadOrDespawned() &&
           !ally->HasCc(CrowdControlType::Retreat) &&
           IsTopLinePosition(ally->Position) == IsTopLinePosition(Actor.Position) &&
           IsBackPosition(side, Actor.Conditions.RetreatEndPositionX, ally->Position.x) &&
           IsBackPosition(side, ally->Position.x, coverX);
  });
}

// OutOfControl priority keeps ordinary walks and target chases from replacing it while it lasts.
MoveByConfusedState::MoveByConfusedState(UnitObject& actor)
    : LaneState(actor, MoveStateType::TeamFoward, MovePriority::OutOfControl, -actor.TeamForward) {}

// Unlike the other lane states, this one does not require the unit to be self movable, and a
// change of speed does not end it.
bool MoveByConfusedState::Validate() const {
  return Actor.CcState().IsConfused && !Actor.Targeting.IsTargetInSightRange() && Actor.State == BasicStateType::Move;
}

}  // namespace velmor
