#pragma once

#include <memory>

#include "battle/simulation/movement/move_state_type.h"
#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"

namespace velmor {

class MoveBaseState;

// Each state reads only what it needs of this.
struct MoveRequest {
  UnitObject* Target = nullptr;
  Vec3 Destination{};
  float DurationSeconds = 0;
  float Height = 0;
};

// How a unit is moving at the moment. It has one state at a time, which gives way only to one of the same or a higher
// priority.
class MoveSystem {
 public:
  explicit MoveSystem(UnitObject& actor);
  ~MoveSystem();

  bool TryChangeState(MoveStateType type, const MoveRequest& request = {});
  // Drops a state that has ended, and tells whether there still is one.
  bool ValidateState();
  void OnUpdateState();
  void OnTargetChanged(UnitObject* newTarget);
  // The unit was put somewhere else, which ends a move towards a fixed point.
  void OnPlaced();
  void Reset();

  MoveStateType StateType() const;
  float StateDuration() const;
  Vec3 PredictedPosition() const;

 private:
  std::unique_ptr<MoveBaseState> MakeState(MoveStateType type, const MoveRequest& request) const;

  UnitObject& _actor;
  std::unique_ptr<MoveBaseState> _state;
};

}  // namespace velmor
