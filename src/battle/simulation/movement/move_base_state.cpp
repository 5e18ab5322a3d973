/*
 * Gives movement states their common starting data, and decides how long a unit stands still.
 */
#include "battle/simulation/movement/move_base_state.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"

namespace velmor {

// The prediction starts at the unit's own position, so a state that never updates it predicts
// standing still.
MoveBaseState::MoveBaseState(UnitObject& actor, MoveStateType type, MovePriority priority)
    : Type(type),
      Priority(priority),
      StartTick(actor.Battle().Clock.GameControlTick),
      PredictedPosition(actor.Position),
      Actor(actor) {}

void MoveBaseState::OnPlaced() { PredictedPosition = Actor.Position; }

bool StayState::Validate() const { return Actor.Targeting.IsTargetInAttackRange() && !Actor.IsDeadOrDespawned(); }

}  // namespace velmor
