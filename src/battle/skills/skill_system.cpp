/*
 * Judges whether a unit may use a skill, then starts its behaviours and follows them to their end.
 * `CheckExecuteSkill` serves the choice and `CanExecuteSkill` the later command, after which
 * `Execute` either starts the action at once or lets `ProcessExecute` cancel the running one and
 * wait. `OnExecuteAction` fills `_action`, and `ProcessActionFinish` watches that list until it is
 * over or cancelled. `_executingSkill` marks the unit as busy throughout, so it has to be cleared
 * last. Spells bypass all this, each with a list of its own in `_spells`.
 */
#include "battle/skills/skill_system.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/action_behaviour.h"
#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/status/crowd_control_state.h"
#include "core/log.h"
#include "core/math/geometry.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Logger kLog("SkillSystem");

// An action with a shorter direction faces the way its side advances.
constexpr float kShortestDirection = 0.1f;

}  // namespace

SkillSystem::SkillSystem(UnitObject& actor) : _actor(actor), _action(std::make_shared<ExecutingBehaviours>()) {}
SkillSystem::~SkillSystem() = default;

bool SkillSystem::CheckTimeInRange(int minTime, int maxTime) const {
  const float playTime = _actor.Battle().Clock.PlayTime();
  // Both ends of the range count as inside.
  return static_cast<float>(minTime) <= playTime && playTime <= static_cast<float>(maxTime);
}

bool SkillSystem::CheckExecuteSkill(const SkillDescription* skill, SkillActionType actionType, TriggerEventType event) {
  if (!skill || !skill->SkillTrigger) return false;
  const SkillTrigger& trigger = *skill->SkillTrigger;
  // A `MaxHp` of 0 or a `MaxTime` below 1 means that the trigger sets no such limit, whatever its
  // minimum says.
  if (trigger.MaxHp > 0 && !_actor.Health.CheckHpInRange(trigger.MinHp, trigger.MaxHp)) return false;
  if (trigger.MaxTime >= 1 && !CheckTimeInRange(trigger.MinTime, trigger.MaxTime)) return false;

  // Nothing keeps a dying unit from its last skill.
  if (event != TriggerEventType::Dead) {
    if (_actor.IsDeadOrDespawned()) return false;
    // A default attack is not tested for its cool time here. Any other skill passes once no more
    // than `GameTickDelayTime` of its cool time remains, so it need not have run out entirely.
    if (actionType == SkillActionType::Default) {
      if (!_actor.CcState().IsDefaultAttackable) return false;
    } else if (!_actor.CcState().IsSkillCastable ||
               RemainActionCoolTime(skill->Name) > GameRule::Data().GameTickDelayTime) {
      return false;
    }
  }
  // Last, because it searches the field and most units ask at every step.
  return event == TriggerEventType::None || trigger.Check(event, _actor, _temporaryTargets);
}

int SkillSystem::GetExecutableSkillId(const SkillMap& skills, SkillActionType actionType, TriggerEventType event) {
  // The map's order is the priority: the first skill that passes hides the ones after it.
  for (const auto& [key, skill] : skills) {
    if (CheckExecuteSkill(skill.get(), actionType, event)) return skill->Id;
  }
  return kNoId;
}

bool SkillSystem::CanExecuteSkill(SkillActionType actionType, TriggerEventType event) const {
  if (event == TriggerEventType::Dead) return true;
  // Only a running active skill blocks here. Actions of other types are left to `Execute`, which
  // compares the types.
  if (_actor.IsDeadOrDespawned() || InActiveAction()) return false;
  if (actionType != SkillActionType::Default) return _actor.CcState().IsSkillCastable;
  return _actor.Targeting.HasAttackableCurrentTarget() && _actor.CcState().IsDefaultAttackable;
}

UnitList SkillSystem::GetTargets(const SkillDescription& skill, bool includeEnemyHiddenTarget) const {
  if (!skill.SkillTrigger || !skill.SkillTrigger->TargetDescription) return {};
  return skill.SkillTrigger->TargetDescription->GetTargets(_actor, {}, includeEnemyHiddenTarget, TargetDraws::Local);
}

Vec3 SkillSystem::GetDirection(const SkillDescription& skill, std::optional<Vec3> inputPosition,
                               const UnitObject* target) const {
  switch (skill.ActorDirectionType) {
    case ActorDirectionType::Forward:
      return _actor.Facing;
    case ActorDirectionType::TeamForward:
      return _actor.TeamForward;
    case ActorDirectionType::ToTarget:
    case ActorDirectionType::UserInputTarget:
      return target ? EngineUtility::GetDirection(_actor.Position, target->Position) : Vec3{};
    case ActorDirectionType::UserInputPosition:
      return inputPosition ? EngineUtility::GetDirection(_actor.Position, *inputPosition) : Vec3{};
    default:
      return {};
  }
}

// The master decides everything but the other player's active skills.
bool SkillSystem::WasDecidedHere(SkillActionType actionType) const {
  const GameContext& context = _actor.Battle().Context;
  // On any other machine nothing counts as decided here, so `Execute` starts the cool time for
  // each skill it is given.
  if (!context.IsMaster()) return false;
  return actionType != SkillActionType::Active || (!context.IsReplay && _actor.TeamSide == context.MyTeamSide);
}

void SkillSystem::Execute(std::shared_ptr<const SkillDescription> skill, SkillArgument argument, int coolTimeEndTick) {
  GameController& battle = _actor.Battle();
  // Whoever decided has started the cool time already, towards the same tick.
  if (!WasDecidedHere(argument.SkillActionType)) {
    const bool isDefault = argument.SkillActionType == SkillActionType::Default;
    // The end tick is absolute and the timer wants a duration: an end at tick 120, handled at tick
    // 100, leaves 20 ticks. Arriving late thus shortens the wait and does not move its end. This
    // comes before the test for a running action, so it holds for a skill that is then dropped
    // too.
    StartActionCoolTime(isDefault ? kDefaultAttackActionName : skill->Name,
                        std::max(coolTimeEndTick, 0) - battle.Clock.GameControlTick);
  }

  if (!InAction()) {
    OnExecuteAction(std::move(skill), std::move(argument));
  } else if (argument.SkillActionType >= _currentActionType) {
    battle.Tasks.Start(ProcessExecute(std::move(skill), std::move(argument)));
  }
}

Task SkillSystem::ProcessExecute(std::shared_ptr<const SkillDescription> skill, SkillArgument argument) {
  // Stays set until `OnExecuteAction` takes over, so others can tell that the running action is
  // about to give way.
  IsPendingAction = true;
  Cancel();
  // `Cancel` only raises a flag. `ProcessActionFinish` has to see it and clear `_executingSkill`
  // before the new action may touch `_action`, which both use.
  co_await WaitWhile{[this] { return InAction(); }};
  OnExecuteAction(std::move(skill), std::move(argument));
}

// Takes its own share of the skill, which the behaviours it starts must not be able to release.
void SkillSystem::OnExecuteAction(
    std::shared_ptr<const SkillDescription> skill,  // NOLINT(performance-unnecessary-value-param)
    SkillArgument argument) {
  GameController& battle = _actor.Battle();
  // One action at a time: the callers wait for the running one to end.
  if (InAction()) {
    return kLog.Error("[{}] Another action({}) is already executing!! - {}", _actor.LogTag, _executingSkill->Name,
                      skill->Name);
  }
  IsPendingAction = false;
  _currentActionType = argument.SkillActionType;
  _actor.Actions.OnSkillActionStarted();
  // From here on `InAction` is true, so a behaviour that calls `Execute` as it starts cannot start
  // a second action on the same list.
  _executingSkill = skill;
  _action->Clear();

  // All behaviours of the action share this one argument.
  const auto shared = std::make_shared<SkillArgument>(std::move(argument));
  for (const auto& behaviour : skill->Behaviours()) {
    if (const auto* life = dynamic_cast<const BehaviourDescLifeTime*>(behaviour.get())) {
      // Attack speed shortens the life: 3 seconds at a multiplier of 1.5 end after 2. With several
      // such behaviours the last one in the list sets the tick.
      LifeEndTick = battle.Clock.GetGameControlTick(life->DurationSeconds / shared->AttackSpeedMultiplier);
    }
    ActionBehaviour::StartListed(behaviour, shared, _action);
  }

  const bool hasDirection = Magnitude(shared->Direction) >= kShortestDirection;
  _actor.LookAtFowardSmoothly(hasDirection ? shared->Direction : _actor.TeamForward);
  // Kept in a member so that `Reset` can stop it.
  _actionFinish = ProcessActionFinish();
  battle.Tasks.Start(_actionFinish);
}

Task SkillSystem::ProcessActionFinish() {
  while (!_action->IsOver() && !_isCanceled) co_await WaitForFixedStep{};

  // Cancelling and finishing share one way out: `OnSkillActionFinished` is called in both cases,
  // after any word of a cancel.
  const SkillActionType type = _currentActionType;
  if (_isCanceled) {
    _action->Cancel();
    const bool isAnnounced = type == SkillActionType::Passive || type == SkillActionType::Active;
    if (isAnnounced && IsChampion(_actor.UnitObjectType)) _actor.Actions.OnSkillActionCanceled(type);
  }
  _actor.Actions.OnSkillActionFinished(type);
  // Cleared after the callbacks, so a `Cancel` made by one of them ends with this action and does
  // not hit the next. Clearing `_executingSkill` then lets a waiting `ProcessExecute` go on.
  _isCanceled = false;
  _executingSkill = nullptr;
}

void SkillSystem::Reset() {
  // Left running, the old task would watch the list of the next action and report the end of the
  // former life's action.
  _actionFinish.Stop();
  _isCanceled = false;
  _executingSkill = nullptr;
}

void SkillSystem::ExcuteSpellIndependently(const SkillDescription& spell, SkillArgument argument) {
  _actor.Actions.OnSkillActionStarted();
  // Listed before its behaviours start, so `CancelSpells` can already see it. `_executingSkill`
  // stays untouched, and the unit's own action goes on.
  const auto running = _spells.emplace_back(std::make_shared<ExecutingBehaviours>());
  const auto shared = std::make_shared<SkillArgument>(std::move(argument));
  for (const auto& behaviour : spell.Behaviours()) ActionBehaviour::StartListed(behaviour, shared, running);
  _actor.Battle().Tasks.Start(ProcessSpellFinish(running));
}

Task SkillSystem::ProcessSpellFinish(std::shared_ptr<ExecutingBehaviours> spell) {
  while (!spell->IsOver() && !_areSpellsCanceled) co_await WaitForFixedStep{};

  // One flag serves all spells. The first task to wake takes both the flag and the list and
  // cancels every spell in it; for the others the erase below finds nothing.
  if (std::exchange(_areSpellsCanceled, false)) {
    for (const auto& canceled : std::exchange(_spells, {})) canceled->Cancel();
  }
  std::erase(_spells, spell);
}

}  // namespace velmor
