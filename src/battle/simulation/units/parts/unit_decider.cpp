/*
 * Decides when the unit uses a skill and sends that as a command; nothing is executed here. Since
 * a command takes effect only after a delay, a flag for spawn, passive and active skills marks one
 * as under way, and `OnCommandArrived` clears it. Passives, default attacks and active skills
 * start their cool time at the moment of sending and pass its end tick along. Checks that concern
 * the near future use predicted positions for the same reason.
 */
#include "battle/simulation/units/parts/unit_decider.h"

#include <algorithm>

#include "battle/ai/ai_positions.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/skill_system.h"
#include "battle/skills/targeting/target_description.h"
#include "core/math/geometry.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

bool HasSkillFor(const SkillMap& skills, TriggerEventType event) {
  return std::ranges::any_of(skills, [&](const auto& entry) {
    return entry.second->SkillTrigger && entry.second->SkillTrigger->TriggerEventType == event;
  });
}

Vec3 AimForAi(const UnitObject& unit, const SkillDescription& skill, Vec3 target, float shakeFactor) {
  // Without an aim of its own the skill goes where its target is.
  if (!skill.TargetingSpecForTrigger) return target;
  const TargetingSpecForTrigger& spec = *skill.TargetingSpecForTrigger;
  const float range = spec.LoadedRange().SphereRadius;
  const Vec3 aim = AiUtil::GetActiveSkillShakePosition(unit, target, shakeFactor, range);
  const MapManager& map = unit.Battle().Map;
  // The aim gives only the direction here, and the skill spans its full range: from x = 0 with an
  // aim at x = 3 and a range of 8, the map is asked about the way to x = 8.
  if (spec.IsFixedDistance) {
    return map.GetContectPosition(unit.Position,
                                  unit.Position + EngineUtility::GetDirection(unit.Position, aim) * range);
  }
  return skill.GetMovingBehaviourDesc() ? map.GetNearestPositionForMoveSkill(unit.Position, aim) : aim;
}

}  // namespace

bool UnitDecider::TryExecuteSpawnAction() {
  // The command already sent hasn't arrived yet, and a second one would spawn-cast twice.
  if (_isSpawnActionBusy) return false;
  if (!_unit.SkillSystem->CheckExecuteSkill(_unit.Skills->SpawnDesc.get(), SkillActionType::Spawn,
                                            TriggerEventType::None))
    return false;
  _isSpawnActionBusy = true;
  Send({.ActionType = SkillActionType::Spawn, .SkillId = kNoId}, {});
  return true;
}

bool UnitDecider::TryExecutePassiveAction(TriggerEventType event) {
  const SkillMap& passives = _unit.Skills->PassiveDescMap;
  SkillSystem& skills = *_unit.SkillSystem;
  if (!HasSkillFor(passives, event) || IsInSpawnAction()) return false;
  // Nothing keeps a unit from its last act.
  const bool isDying = event == TriggerEventType::Dead;
  // A passive for the unit's death skips the wait for an earlier passive, the casting ban and the
  // pending action, because there will be no later chance.
  if (!isDying && (_isPassiveActionBusy || !_unit.CcState().IsSkillCastable || skills.IsPendingAction)) return false;

  const int id = skills.GetExecutableSkillId(passives, SkillActionType::Passive, event);
  if (id == kNoId) return false;
  const SkillDescription& passive = *passives.at(id);
  const UnitList targets = skills.GetTargets(passive, false);
  if (!isDying && !SuitsForcedTargets(targets)) return false;

  _isPassiveActionBusy = true;
  // Or-ed in, so an ordinary passive doesn't clear the mark of a death passive still under way.
  _isDeadActionBusy |= isDying;
  const int coolTimeEndTick = StartCoolTime(passive.Name, passive.CoolTime);
  Send({.ActionType = SkillActionType::Passive,
        .TriggerEventType = event,
        .SkillId = id,
        .CoolTimeEndTick = coolTimeEndTick},
       targets);
  return true;
}

// A taunted unit has to hit its taunter, and one under siege nothing but structures.
bool UnitDecider::SuitsForcedTargets(const UnitList& targets) const {
  if (_unit.IsTaunted()) {
    // Without a current target any target will do, but an empty list is refused.
    if (targets.empty() || (_unit.CurrentTarget && std::ranges::count(targets, _unit.CurrentTarget) == 0)) return false;
  }
  if (!_unit.CcState().IsSiege) return true;
  // The test for an empty list is needed because `all_of` is true for one.
  return !targets.empty() && std::ranges::all_of(targets, IsSiegeTargetable, &UnitObject::UnitObjectType);
}

bool UnitDecider::TryExecuteDefaultAction() {
  const SkillMap& attacks = _unit.Skills->DefaultDescMap;
  SkillSystem& skills = *_unit.SkillSystem;
  if (attacks.empty() || _isPassiveActionBusy || skills.IsPendingAction || !_unit.CcState().IsDefaultAttackable)
    return false;
  // Decided a command delay early, so that it runs just as the cool time ends.
  if (skills.RemainActionCoolTime(kDefaultAttackActionName) > GameRule::Data().GameTickDelayTime) return false;
  // Goes by the predicted target, since the attack lands a command delay from now.
  if (!_unit.Targeting.IsPredictedTargetInAttackRange()) return false;

  const int id = skills.GetExecutableSkillId(attacks, SkillActionType::Default, TriggerEventType::Update);
  if (id == kNoId) return false;
  const int coolTimeEndTick = StartCoolTime(kDefaultAttackActionName, _unit.DefaultAttackCoolTime());
  const UnitList targets =
      _unit.IsTaunted() ? UnitList{_unit.CurrentTarget} : skills.GetTargets(*attacks.at(id), false);
  if (targets.empty()) return false;
  Send({.ActionType = SkillActionType::Default, .SkillId = id, .CoolTimeEndTick = coolTimeEndTick}, targets);
  return true;
}

bool UnitDecider::TryExecutePassiveOrDefaultAction() {
  // The default attack is tried only if no passive was sent, so one call sends at most one
  // command.
  return TryExecutePassiveAction(TriggerEventType::Update) || TryExecuteDefaultAction();
}

bool UnitDecider::TryExecuteActiveActionByAi(float shakePositionFactor) {
  if (!CheckExecuteActiveAction()) return false;
  const SkillDescription& skill = *_unit.Skills->ActiveDesc;
  if (!skill.SkillTrigger) return false;
  // The targets come from the skill's trigger, and the first of them serves as both aim and named
  // target.
  const UnitList targets = FindAimedTargets(skill.SkillTrigger->TargetDescription, _unit, _unit.Position);
  if (targets.empty()) return false;
  SendExecuteActiveAction(AimForAi(_unit, skill, targets.front()->Position, shakePositionFactor), targets.front());
  return true;
}

void UnitDecider::SendExecuteActiveAction(Vec3 inputPosition, UnitObject* inputTarget) {
  // A repeated input before the command arrives is dropped, so the cool time isn't started twice.
  if (std::exchange(_isActiveActionBusy, true)) return;
  const int coolTimeEndTick = StartCoolTime(_unit.Skills->ActiveDesc->Name, _unit.Charge.DurationTime());
  Send({.ActionType = SkillActionType::Active, .SkillId = kNoId, .CoolTimeEndTick = coolTimeEndTick},
       inputTarget ? UnitList{inputTarget} : UnitList{}, inputPosition);
}

bool UnitDecider::CanExecuteActiveAction() const {
  // The unlock test comes first and also makes sure that `ActiveDesc` exists.
  return _unit.Charge.IsUnlocked() &&
         _unit.SkillSystem->CheckExecuteSkill(_unit.Skills->ActiveDesc.get(), SkillActionType::Active,
                                              TriggerEventType::None);
}

bool UnitDecider::CheckExecuteActiveAction() const { return !_isActiveActionBusy && CanExecuteActiveAction(); }

// Covers the whole span, from sending the command through its arrival to the end of the action.
bool UnitDecider::IsInSpawnAction() const { return _isSpawnActionBusy || _unit.SkillSystem->InSpawnAction(); }

void UnitDecider::OnCommandArrived(const SkillExecutionInfo& info) {
  if (info.ActionType == SkillActionType::Spawn) _isSpawnActionBusy = false;
  if (info.ActionType == SkillActionType::Passive) _isPassiveActionBusy = false;
  if (info.ActionType == SkillActionType::Active) _isActiveActionBusy = false;
  // Told apart by its trigger, as a death skill arrives as a passive and clears that flag as well.
  if (info.TriggerEventType == TriggerEventType::Dead) _isDeadActionBusy = false;
}

void UnitDecider::ForgetPendingCommands() {
  _isSpawnActionBusy = _isPassiveActionBusy = _isActiveActionBusy = _isDeadActionBusy = false;
}

int UnitDecider::StartCoolTime(std::string_view actionName, float seconds) {
  const int endTick = _unit.Battle().GetExecutionGameControlTick(seconds);
  // Takes the ticks from now to the end tick: with the clock at 100 and an end at 130 it runs for
  // 30. The end tick itself goes into the command, so the executing side is given the same end.
  _unit.SkillSystem->StartActionCoolTime(actionName, endTick - _unit.Battle().Clock.GameControlTick);
  return endTick;
}

void UnitDecider::Send(SkillExecutionInfo info, const UnitList& targets, Vec3 position) {
  for (const UnitObject* target : targets) info.TargetIds.push_back(target->Id);
  info.ActorPosition = EngineUtility::ToVector3Proto(_unit.Position);
  // `UnitActions::RevisePosition` uses both positions to bring the unit to where it is expected
  // when the command runs.
  info.PredictedActorPosition = EngineUtility::ToVector3Proto(_unit.PredictedPosition());
  info.Position = EngineUtility::ToVector3Proto(position);
  _unit.Battle().Commands.ExecuteSkill(_unit, std::move(info));
}

}  // namespace velmor
