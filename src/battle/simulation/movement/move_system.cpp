/*
 * Owns the single movement state of a unit and decides when it is replaced or dropped. A request
 * is first built into a state, then weighed against the current one by priority. Updates, target
 * changes and placements are passed on to whichever state is held. Updating does not check that
 * the state still holds, so ValidateState has to come first in a step.
 */
#include "battle/simulation/movement/move_system.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/path_states.h"
#include "battle/simulation/movement/walk_states.h"
#include "battle/simulation/units/unit_object.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("MoveSystem");

}  // namespace

MoveSystem::MoveSystem(UnitObject& actor) : _actor(actor) {}

MoveSystem::~MoveSystem() = default;

std::unique_ptr<MoveBaseState> MoveSystem::MakeState(MoveStateType type, const MoveRequest& request) const {
  switch (type) {
    using enum MoveStateType;
    case Stay:
      return std::make_unique<StayState>(_actor);
    case TeamFoward:
      return std::make_unique<MoveToTeamForwardState>(_actor);
    case Target:
      return std::make_unique<MoveToTargetState>(_actor, request.Target);
    case Fear:
      return std::make_unique<MoveByCrowdControlState>(_actor, type, CrowdControlType::Feared);
    case Charge:
      return std::make_unique<MoveByCrowdControlState>(_actor, type, CrowdControlType::Charged);
    case Retreat:
      return std::make_unique<MoveByRetreatState>(_actor);
    // This state carries the type TeamFoward, so StateType() never returns Confused.
    case Confused:
      return std::make_unique<MoveByConfusedState>(_actor);
    case ReviseAction:
      return std::make_unique<MoveByReviseAction>(_actor, request.Destination);
    case Action:
      return std::make_unique<MoveByAction>(_actor, request.Destination, request.DurationSeconds);
    case KnockBack:
      return std::make_unique<MoveByKnockBack>(_actor, request.Destination, request.DurationSeconds, request.Height);
    case None:
      break;
  }
  // None ends up here as well: it is no way to stop a unit, and TryChangeState answers it with
  // false. Reset is what clears the state.
  kLog.GameErrorFormat("TryChangeState", "MoveStateType does not exist.", "State={}", static_cast<int>(type));
  return nullptr;
}

bool MoveSystem::TryChangeState(MoveStateType type, const MoveRequest& request) {
  std::unique_ptr<MoveBaseState> next = MakeState(type, request);
  // Equal priority replaces. A dash (Action) turns down a walk (None), but gives way to another
  // dash or to a knockback (Forced). A refusal leaves the current state in place.
  if (!next || (_state && next->Priority < _state->Priority)) return false;
  // Told before the swap, with the type that is ending, or None if there was no state. Replacing a
  // state by one of the same type goes unreported.
  if (type != StateType()) _actor.Conditions.OnMoveStateChanged(StateType());
  _state = std::move(next);
  return true;
}

bool MoveSystem::ValidateState() {
  if (!_state || _state->Validate()) return _state != nullptr;
  // Dropped before the unit hears of it, since the unit may answer with another state.
  const MoveStateType ended = std::exchange(_state, nullptr)->Type;
  _actor.Conditions.OnMoveStateChanged(ended);
  // True here means that the unit took up a new state during the call above.
  return _state != nullptr;
}

void MoveSystem::OnUpdateState() {
  if (_state) _state->OnUpdate();
}

void MoveSystem::OnTargetChanged(UnitObject* newTarget) {
  if (_state) _state->OnTargetChanged(newTarget);
}

void MoveSystem::OnPlaced() {
  if (_state) _state->OnPlaced();
}

// Unlike ValidateState, this does not tell the unit's conditions.
void MoveSystem::Reset() { _state.reset(); }

MoveStateType MoveSystem::StateType() const { return _state ? _state->Type : MoveStateType::None; }

// Counted in control ticks, so it advances in whole steps: 12 ticks of 0.05 s make 0.6 s.
float MoveSystem::StateDuration() const {
  const BattleClock& clock = _actor.Battle().Clock;
  return _state ? clock.FixedStep * static_cast<float>(clock.GameControlTick - _state->StartTick) : 0;
}

Vec3 MoveSystem::PredictedPosition() const { return _state ? _state->PredictedPosition : _actor.Position; }

}  // namespace velmor
