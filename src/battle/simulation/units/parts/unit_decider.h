#pragma once

#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"
#include "data/enums/battle.h"
#include "protocol/room/battle_records.h"

namespace velmor {

// The deciding half of using a skill: picks the skill and its targets, starts its cool time and sends the command.
// Nothing happens on the field until that command comes back and `UnitActions` runs it. While one is under way the unit
// decides no second skill of that kind. The `Try` functions are for the master alone.
class UnitDecider {
 public:
  explicit UnitDecider(UnitObject& unit) : _unit(unit) {}

  bool TryExecuteSpawnAction();
  bool TryExecutePassiveAction(TriggerEventType event);
  bool TryExecuteDefaultAction();
  bool TryExecutePassiveOrDefaultAction();
  bool TryExecuteActiveActionByAi(float shakePositionFactor);
  // The player's release of the skill button, once `CheckExecuteActiveAction` has allowed it.
  void SendExecuteActiveAction(Vec3 inputPosition, UnitObject* inputTarget);

  // The skill could run now; the second also wants no command for it under way.
  bool CanExecuteActiveAction() const;
  bool CheckExecuteActiveAction() const;
  bool IsInSpawnAction() const;
  // The skill that the unit casts on dying has been sent and has not come back yet.
  bool IsDeadActionPending() const { return _isDeadActionBusy; }

  void OnCommandArrived(const SkillExecutionInfo& info);
  // For when the commands under way will never arrive.
  void ForgetPendingCommands();

 private:
  bool SuitsForcedTargets(const UnitList& targets) const;
  // Gives the tick at which the cool time ends.
  int StartCoolTime(std::string_view actionName, float seconds);
  void Send(SkillExecutionInfo info, const UnitList& targets, Vec3 position = {});

  UnitObject& _unit;
  bool _isSpawnActionBusy = false;
  bool _isPassiveActionBusy = false;
  bool _isActiveActionBusy = false;
  bool _isDeadActionBusy = false;
};

}  // namespace velmor
