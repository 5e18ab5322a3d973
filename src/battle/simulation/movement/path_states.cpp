/*
 * Carries units to a point fixed when the state is made. Straight moves step along a constant
 * direction at a constant speed and clear a flag on arrival, which makes the next validation fail.
 * A knockback instead works out each position from the elapsed time, between its start and a
 * contact point found once at construction, so step errors do not add up.
 */
#include "battle/simulation/movement/path_states.h"

#include <limits>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "core/math/geometry.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

using namespace EngineUtility;

constexpr float kReviseSpeed = 2;
// A shorter dash arrives at once: its steps would be lost in rounding, and it would never end.
constexpr float kShortestDash = 0.01f;

// A distance of 6 in 0.5 s gives 12. The largest float stands for "at once": the first update then
// finds the remaining way shorter than one step and puts the unit on the destination.
float DashSpeed(float distance, float durationSeconds) {
  return distance > kShortestDash && durationSeconds > 0 ? distance / durationSeconds
                                                         : std::numeric_limits<float>::max();
}

// Quick at first, then slowing: halfway through the time, 0.75 of the way is done.
float EaseOutQuad(float t) { return t * (2 - t); }
// Slow at both ends: a quarter of the time gives about 0.15 of the way, half the time gives half.
float EaseInOutSine(float t) { return (1 - std::cos(kPi * t)) * 0.5f; }

}  // namespace

StraightMoveState::StraightMoveState(UnitObject& actor, MoveStateType type, MovePriority priority, Vec3 destination,
                                     float speed)
    : MoveBaseState(actor, type, priority),
      Destination(destination),
      MoveDirection(GetDirection(actor.Position, destination)),
      MoveSpeed(speed) {}

bool StraightMoveState::Validate() const { return _isUnderWay && !Actor.IsDeadOrDespawned(); }

void StraightMoveState::OnUpdate() {
  // The last stretch is covered by placing the unit exactly, since a full step would overshoot and
  // the fixed direction would never bring it back.
  if (GetDistance(Actor.Position, Destination) < MoveSpeed * Actor.Battle().Clock.FixedStep) {
    Actor.MoveTo(Destination);
    _isUnderWay = false;
  } else {
    // A step that MoveTowards reports as failed ends the move too.
    _isUnderWay = Actor.MoveTowards(MoveDirection, MoveSpeed);
  }
}

void StraightMoveState::OnPlaced() {
  MoveBaseState::OnPlaced();
  _isUnderWay = false;
}

MoveByReviseAction::MoveByReviseAction(UnitObject& actor, Vec3 destination)
    : StraightMoveState(actor, MoveStateType::ReviseAction, MovePriority::None, destination, kReviseSpeed) {
  PredictedPosition = destination;
}

MoveByAction::MoveByAction(UnitObject& actor, Vec3 destination, float durationSeconds)
    : StraightMoveState(actor, MoveStateType::Action, MovePriority::Action, destination,
                        DashSpeed(Distance(actor.Position, destination), durationSeconds)) {
  actor.LookAtFowardSmoothly(MoveDirection);
}

// The dash also ends early, short of its destination, once the unit is no longer force movable.
bool MoveByAction::Validate() const { return StraightMoveState::Validate() && Actor.CcState().IsForceMovable; }

void MoveByAction::OnUpdate() {
  StraightMoveState::OnUpdate();
  // How far the dash gets during the command delay. At speed 12 and a delay of 0.2 s that is 2.4;
  // with only 1 left to go, the prediction stops at the destination.
  const float lead = MoveSpeed * GameRule::Data().GameTickDelayTime;
  PredictedPosition =
      lead < GetDistance(Actor.Position, Destination) ? Actor.Position + MoveDirection * lead : Destination;
}

MoveByKnockBack::MoveByKnockBack(UnitObject& actor, Vec3 destination, float durationSeconds, float height)
    : MoveBaseState(actor, MoveStateType::KnockBack, MovePriority::Forced),
      _start(actor.Position),
      _contact(ToVector3(ToVector2(actor.Battle().Map.GetContectPosition(actor.Position, destination)))),
      _duration(durationSeconds),
      _height(height) {
  // It turns at once to face where the push came from.
  const Vec3 fromPush = -GetDirection(actor.Position, destination);
  // A push to the spot where the unit already stands has no direction, so the unit keeps its
  // facing.
  if (!IsNearlyZero(fromPush)) actor.LookAtDirection(fromPush);
  PredictedPosition = destination;
}

void MoveByKnockBack::OnUpdate() {
  _elapsed += Actor.Battle().Clock.FixedStep;
  // The tolerance keeps rounding in the summed steps from costing an extra one. A duration of zero
  // lands on the first update, before the division below.
  _hasLanded = _elapsed + kEpsilon >= _duration;
  if (_hasLanded) {
    Actor.MoveTo(_contact);
    return;
  }
  const float time = _elapsed / _duration;
  const float way = _height > 0 ? EaseInOutSine(time) : EaseOutQuad(time);
  // The factor 4 * way * (1 - way) is 0 at both ends and 1 in the middle, so the arc peaks at
  // _height. With a height of 3, a quarter of the time gives 1.5 and half gives 3. A negative
  // height counts as none.
  Actor.MoveTo(Lerp(_start, _contact, way) + kUp * (std::max(_height, 0.0f) * 4 * way * (1 - way)));
}

}  // namespace velmor
