/*
 * Keeps one buff or debuff running on its bearer. `StackUp` applies or refreshes it,
 * `OnControlTick` repeats its action and lets it run out, and `End` undoes its looks. Actions go
 * through `Perform`, which may call back into the bearer's buffs, so `StackUp` leaves that step
 * until its own state is complete. Reaching zero stacks does not end the entry: its owner has to
 * notice that and call `End`.
 */
#include "battle/skills/status/buff_data.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/action_behaviour.h"

namespace velmor {

// The parameter is moved into `Description` first, and the period and scale are read from that
// member, so it must stay declared before them.
BuffData::BuffData(UnitObject& target, std::shared_ptr<const BehaviourDescBuff> description, SkillActionType actionType,
                   int spellCardId)
    : Description(std::move(description)),
      _target(target),
      _actionType(actionType),
      _spellCardId(spellCardId),
      _actionTickSeconds(Description->ActionTickSeconds),
      _modelScale(Description->ChangeModelScale),
      _effects(target) {
  if (!NearlyEqual(_modelScale, 0)) _target.Conditions.SetModelScaleOnAddBuff(_modelScale);
}

bool BuffData::Active() const {
  // The end tick itself is already outside the duration.
  return _stackCount >= 1 && _target.Battle().Clock.GameControlTick < _durationTickCount;
}

void BuffData::StackUp(const UnitObject& actor) {
  const BattleClock& clock = _target.Battle().Clock;
  const BehaviourDescBuff& buff = *Description;
  const bool isFirstStack = _stackCount == 0;
  if (isFirstStack) {
    // Only the first stack sets this timer. A refresh extends the duration but leaves the rhythm
    // of the repeated action alone.
    _actionTickCount = _actionTickSeconds > 0 ? clock.GetGameControlTick(_actionTickSeconds) : 0;
    _stackDownTickCount = 0;
    SetShader(ToShaderTypeFlag(buff.ShaderType));
  }
  _effects.Show(buff.EffectDescriptions, &_target, isFirstStack);

  if (_stackCount < buff.MaximumStackCount) ++_stackCount;
  if (const auto& factors = buff.ActionStatusFactors) {
    // Worked out now from whoever applied the buff, so later actions do not need that unit any
    // more.
    _statusOnAction = actor.CalculateStatusDataWithStatusFactors(0, *factors);
  }
  if (const auto& factors = buff.ActionStatusFactorsOnDefaultAttack) {
    _statusOnDefaultAttack = actor.CalculateStatusDataWithStatusFactors(0, *factors);
  }
  _buffActionMultiplier = _stackCount;
  // Renewed by every application, even at the maximum: with a maximum of 3, a fourth one keeps 3
  // stacks but restarts the duration.
  _durationTickCount = clock.GetGameControlTick(buff.DurationSeconds);

  if (isFirstStack) Perform(buff.ActionDescription, _target, _statusOnAction);
}

void BuffData::StackDown(int stacks) {
  // Asking for more stacks than there are leaves zero, never a negative count.
  _stackCount = std::max(_stackCount - stacks, 0);
  if (_stackCount == 0) SetShader(ShaderTypeFlag::None);
}

void BuffData::OnControlTick() {
  if (_stackCount == 0) return;
  // Tested before the action, so an action due on the very tick that ends the duration does not
  // run.
  if (!Active()) return StackDownAfterDuration();

  const BattleClock& clock = _target.Battle().Clock;
  if (_actionTickCount >= 1 && clock.GameControlTick >= _actionTickCount) {
    _actionTickCount = clock.GetGameControlTick(_actionTickSeconds);
    Perform(Description->ActionDescription, _target, _statusOnAction);
  }
}

void BuffData::StackDownAfterDuration() {
  if (Description->StackDownType != BuffStackDownType::PerTick) return StackDown(_stackCount);

  const BattleClock& clock = _target.Battle().Clock;
  // The first call after the duration finds 0 here and only sets the timer. If the duration ends
  // at tick 100 and a stack takes 10 ticks, three stacks go at 110, 120 and 130.
  if (clock.GameControlTick < _stackDownTickCount) return;
  if (_stackDownTickCount != 0) StackDown(1);
  _stackDownTickCount = clock.GetGameControlTick(Description->StackDownTickSeconds);
}

void BuffData::OnDefaultAttack(UnitObject& other, bool isOnReceiveDefaultAttack) {
  // The description picks one side: the bearer's own attacks or those it receives. Stacks that are
  // still draining after the duration answer as well.
  if (Description->IsOnReceiveDefaultAttack != isOnReceiveDefaultAttack) return;
  Perform(Description->ActionDescriptionOnDefaultAttack, other, _statusOnDefaultAttack);
}

void BuffData::End() {
  // A second call must do nothing, or the model scale would be taken back twice.
  if (std::exchange(_isEnded, true)) return;
  if (!NearlyEqual(_modelScale, 0)) _target.Conditions.SetModelScaleOnRemoveBuff(_modelScale);
  StackDown(_stackCount);
  _effects.Hide();
}

void BuffData::SetShader(ShaderTypeFlag shader) {
  // The old shader is switched off before the new one goes on, so the entry holds at most one.
  if (_shader != ShaderTypeFlag::None) _target.Look.SetShaderState(_shader, false);
  _shader = shader;
  if (_shader != ShaderTypeFlag::None) _target.Look.SetShaderState(_shader, true);
}

void BuffData::Perform(const std::optional<ActionDescription>& action, UnitObject& on,
                       std::optional<float> casterStatus) const {
  if (!action || _stackCount == 0 || _target.IsDeadOrDespawned()) return;
  // The action may refresh this entry with another description while its own is being walked.
  const auto keptAlive = Description;
  // The bearer counts as the actor, not the unit that applied the buff; that one's part is in
  // `casterStatus`.
  ActionBehaviour::StartAll(action->BehaviourDescriptions, {.Actor = &_target,
                                                            .Targets = {&on},
                                                            .StatusDataOnBuffActionTime = casterStatus,
                                                            .BuffActionMultiplier = _buffActionMultiplier,
                                                            .SkillActionType = _actionType,
                                                            .SpellCardId = _spellCardId});
}

}  // namespace velmor
