#pragma once

#include <memory>
#include <optional>

#include "battle/skills/descriptions/buff_description.h"
#include "battle/skills/status/attached_effects.h"

namespace velmor {

// One buff or debuff on one unit: its stacks, its timers, and what it has done to the unit's looks. A refresh may bring
// another description of the same name, so whatever has to be undone is remembered here and not read back from that.
class BuffData {
 public:
  // The action type, the spell card and the action's period stay those of this first application.
  BuffData(UnitObject& target, std::shared_ptr<const BehaviourDescBuff> description, SkillActionType actionType,
           int spellCardId);

  // Of the latest application.
  std::shared_ptr<const BehaviourDescBuff> Description;
  // The latest whose status changes reached the unit, if any did.
  std::shared_ptr<const BehaviourDescBuff> StatusSource;

  int StackCount() const { return _stackCount; }
  // The stacks after the latest application: losing stacks does not weaken a buff.
  int BuffActionMultiplier() const { return _buffActionMultiplier; }
  bool Active() const;
  bool IsEnded() const { return _isEnded; }

  // The first stack also runs the action, which may kill the unit or end this entry.
  void StackUp(const UnitObject& actor);
  void StackDown(int stacks);
  void OnControlTick();
  void OnDefaultAttack(UnitObject& other, bool isOnReceiveDefaultAttack);
  // Drops the stacks and gives the unit its looks back.
  void End();

 private:
  void StackDownAfterDuration();
  void SetShader(ShaderTypeFlag shader);
  void Perform(const std::optional<ActionDescription>& action, UnitObject& on, std::optional<float> casterStatus) const;

  UnitObject& _target;
  const SkillActionType _actionType;
  const int _spellCardId;
  const float _actionTickSeconds;
  const float _modelScale;

  int _stackCount = 0;
  int _buffActionMultiplier = 0;
  std::optional<float> _statusOnAction;
  std::optional<float> _statusOnDefaultAttack;

  // Control ticks; 0 for none.
  int _durationTickCount = 0;
  int _actionTickCount = 0;
  int _stackDownTickCount = 0;

  bool _isEnded = false;
  ShaderTypeFlag _shader{};
  AttachedEffects _effects;
};

}  // namespace velmor
