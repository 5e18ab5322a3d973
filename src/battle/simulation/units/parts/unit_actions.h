#pragma once

#include <memory>

#include "battle/simulation/units/unit_types.h"
#include "data/enums/battle.h"
#include "protocol/room/battle_records.h"

namespace velmor {

struct SkillArgument;
struct SkillDescription;

// The executing half of using a skill. Every client runs the same command at the same tick with the same data, so the
// skill plays out alike everywhere. The skill system reports back here when the action starts and ends.
class UnitActions {
 public:
  explicit UnitActions(UnitObject& unit) : _unit(unit) {}

  bool IsUsingActiveSkill = false;

  // A command that names no skill of this unit is logged and dropped.
  void ExecuteSkillAction(const SkillExecutionInfo& info);
  void CancelCurrentAction();

  void OnSkillActionStarted();
  void OnSkillActionFinished(SkillActionType type);
  void OnSkillActionCanceled(SkillActionType type);

 private:
  std::shared_ptr<const SkillDescription> FindSkill(const SkillExecutionInfo& info) const;
  void Prepare(const SkillDescription& skill, SkillArgument& argument);
  void RevisePosition(const SkillExecutionInfo& info);
  void RaiseExecuted(SkillActionType type);

  UnitObject& _unit;
};

}  // namespace velmor
