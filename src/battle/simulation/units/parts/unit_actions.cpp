/*
 * Turns a skill command that has arrived into a running skill: it releases the decider's flag,
 * looks the skill up, builds the argument, corrects the position, hands everything to the skill
 * system and then tells the battle's listeners. A command can still be dropped on the way, so the
 * order of the first steps matters. The start and finish callbacks move the unit in and out of the
 * action state and undo the flags and shaders that belong to the skill.
 */
#include "battle/simulation/units/parts/unit_actions.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/move_system.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/skill_system.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/status/crowd_control_system.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("UnitObject");
// A unit that has stood for this long was already standing when its skill was decided.
constexpr float kSettleSeconds = 0.4f;

std::shared_ptr<const SkillDescription> FindIn(const SkillMap& skills, int id) {
  const auto found = skills.find(id);
  return found == skills.end() ? nullptr : found->second;
}

}  // namespace

void UnitActions::ExecuteSkillAction(const SkillExecutionInfo& info) {
  const SkillActionType type = info.ActionType;
  // Relies on the enumerators from `Default` to `Spawn` standing in a row. `FindSkill` would take
  // an unlisted type for a spawn skill.
  if (type < SkillActionType::Default || type > SkillActionType::Spawn) {
    return kLog.GameErrorFormat("ExecuteSkillAction", "Invalid action type.", "ActionType={}", EnumName(type));
  }
  // Has to precede the checks that may drop the command, or the decider would go on waiting for it
  // and send no further command of that kind.
  _unit.Decider.OnCommandArrived(info);
  if (type == SkillActionType::Active) _unit.Charge.HideActiveSkillActiveEffect();
  const auto skill = FindSkill(info);
  // Not always a fault: the unit may have changed its form since the skill was decided.
  if (!skill) return kLog.Warn("[{}] has no {} skill {}.", _unit.LogTag, EnumName(type), info.SkillId);
  // The unit's state may have changed during the command delay, so the conditions are tested
  // again.
  if (!_unit.SkillSystem->CanExecuteSkill(type, info.TriggerEventType)) return;

  SkillArgument argument{.Actor = &_unit,
                         .Targets = _unit.Battle().Units.FindUnits(info.TargetIds),
                         .Position = EngineUtility::ToVector3Engine(info.Position),
                         .BuffActionMultiplier = 1,
                         .SkillActionType = type};
  // Taken before `Prepare`, which may fill in targets for an active skill. The direction thus
  // follows only a target that the command itself named.
  const UnitObject* aimedAt = argument.FirstTarget();
  Prepare(*skill, argument);
  RevisePosition(info);
  argument.Direction = _unit.SkillSystem->GetDirection(*skill, argument.Position, aimedAt);
  if (const auto& effect = skill->TargetingSpecForSkillEffect) {
    argument.TargetSideTypeFlag = GetTargetSideTypeFlag(effect->Side, _unit);
    argument.TargetObjectTypeFlag = GetTargetObjectTypeFlag(effect->ObjectType, _unit);
  }
  _unit.SkillSystem->Execute(skill, std::move(argument), info.CoolTimeEndTick);
  RaiseExecuted(type);
}

std::shared_ptr<const SkillDescription> UnitActions::FindSkill(const SkillExecutionInfo& info) const {
  const UnitSkillDescription& skills = *_unit.Skills;
  if (info.ActionType == SkillActionType::Default) return FindIn(skills.DefaultDescMap, info.SkillId);
  if (info.ActionType == SkillActionType::Passive) return FindIn(skills.PassiveDescMap, info.SkillId);
  return info.ActionType == SkillActionType::Active ? skills.ActiveDesc : skills.SpawnDesc;
}

void UnitActions::Prepare(const SkillDescription& skill, SkillArgument& argument) {
  if (argument.SkillActionType == SkillActionType::Default) {
    // Read before the stacks go down, so a buff that ends with this attack still speeds it up.
    argument.AttackSpeedMultiplier = _unit.AttackSpeedMultiplier();
    _unit.BuffSystem->StackDownWithStackDownType(BuffStackDownType::PerDefaultAttack);
  } else if (argument.SkillActionType == SkillActionType::Active) {
    _unit.CrowdControlSystem->Remove(CrowdControlType::Retreat);
    // Stays set until the action finishes; the end of a polymorph waits for it.
    IsUsingActiveSkill = true;
    // An active skill may be commanded with a position alone, in which case its targets are found
    // here around that position.
    if (argument.Targets.empty() && skill.TargetDescForTargeting) {
      argument.Targets = skill.TargetDescForTargeting->GetTargets(_unit, argument.Position, true, TargetDraws::Shared);
    }
  } else if (argument.SkillActionType == SkillActionType::Spawn) {
    _unit.Look.SetShaderState(ShaderTypeFlag::SpawnSkill, true);
  }
}

// Eases the unit to where the deciding client expects it, which is what keeps positions from drifting apart.
void UnitActions::RevisePosition(const SkillExecutionInfo& info) {
  MoveSystem& movement = *_unit.MoveSystem;
  Vec3 destination = EngineUtility::ToVector3Engine(info.PredictedActorPosition);
  // The longer the unit has stood, the less of the predicted way is used. After 0.1 seconds the
  // factor is (0.4 - 0.1) / 0.4 = 0.75, three quarters of the way from the sent position to the
  // predicted one; at 0.4 seconds it is 0, the sent position itself.
  if (movement.StateType() == MoveStateType::Stay) {
    destination = Lerp(EngineUtility::ToVector3Engine(info.ActorPosition), destination,
                       (kSettleSeconds - movement.StateDuration()) / kSettleSeconds);
  }
  movement.TryChangeState(MoveStateType::ReviseAction, {.Destination = destination});
}

void UnitActions::RaiseExecuted(SkillActionType type) {
  GameController& battle = _unit.Battle();
  if (type == SkillActionType::Passive) battle.Raise(&GameControlListener::OnPassiveSkillExecuted, _unit.TeamId, _unit);
  if (type == SkillActionType::Active) battle.Raise(&GameControlListener::OnActiveSkillExecuted, _unit.TeamId, _unit);
  if (type == SkillActionType::Default && IsHonorBuilding(_unit.UnitObjectType)) {
    battle.Raise(&GameControlListener::OnDefaultSkillExecutedOfHonorBuilding, _unit.TeamId);
  }
}

void UnitActions::CancelCurrentAction() {
  // The team unit's skills are spells, which the skill system cancels by a call of their own.
  if (_unit.UnitObjectType == UnitObjectType::Team) return _unit.SkillSystem->CancelSpells();
  _unit.SkillSystem->Cancel();
}

void UnitActions::OnSkillActionStarted() {
  if (_unit.UnitObjectType != UnitObjectType::Team) _unit.SetState(BasicStateType::Action);
}

void UnitActions::OnSkillActionFinished(SkillActionType type) {
  // Something else, such as a fear, may have changed the state already, and then it must not be
  // overwritten with idle.
  if (_unit.State == BasicStateType::Action) _unit.SetStateAndAnimation(BasicStateType::Idle);
  if (type == SkillActionType::Active) {
    IsUsingActiveSkill = false;
    // Set by the charge's warm-up, this shader stays on through the skill and ends here.
    _unit.Look.SetShaderState(ShaderTypeFlag::ActiveSkill, false);
  }
  if (type == SkillActionType::Spawn) _unit.Look.SetShaderState(ShaderTypeFlag::SpawnSkill, false);
}

void UnitActions::OnSkillActionCanceled(SkillActionType type) {
  if (IsChampion(_unit.UnitObjectType))
    _unit.Battle().Raise(&GameControlListener::OnSkillCanceled, _unit.TeamId, _unit, type);
}

}  // namespace velmor
