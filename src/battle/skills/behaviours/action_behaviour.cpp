/*
 * Runs the behaviours of a skill as battle tasks and lets an action cancel them. A started
 * behaviour waits out its delay, then executes once or hands over to a repeating task. An
 * execution chooses targets on its own copy of the argument, shows the effects unless the kind
 * does so itself, and starts the kind's Execute. ExecutingBehaviours holds the listed tasks, while
 * a behaviour remembers which sounds and effects to take back on a cancel.
 */
#include "battle/skills/behaviours/action_behaviour.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/behaviour_kinds.h"
#include "battle/skills/skill_effects.h"
#include "core/log.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Logger kLog("ActionBehaviour");

}  // namespace

void ExecutingBehaviours::Add(Task task, std::shared_ptr<ActionBehaviour> behaviour) {
  _entries.push_back({std::move(task), std::move(behaviour)});
}

// Only awaited tasks count; with none of them the result is true at once.
bool ExecutingBehaviours::IsOver() const { return std::ranges::all_of(_awaited, &Task::IsOver); }

void ExecutingBehaviours::Cancel() {
  for (const Entry& entry : _entries) {
    // Nested and repeating tasks are listed without a behaviour and are merely stopped.
    if (entry.Behaviour) entry.Behaviour->CancelAction();
    entry.Task.Stop();
  }
}

void ExecutingBehaviours::Clear() {
  _entries.clear();
  _awaited.clear();
}

ActionBehaviour::ActionBehaviour(std::shared_ptr<const BehaviourDescription> description, const BehaviourKind& kind,
                                 SharedArgument argument, std::weak_ptr<ExecutingBehaviours> list)
    : _description(std::move(description)), _kind(kind), _argument(std::move(argument)), _list(std::move(list)) {}

// Gives null for a null description or an unknown kind, and the callers then start nothing for it.
ActionBehaviour::Self ActionBehaviour::Create(std::shared_ptr<const BehaviourDescription> description,
                                              SharedArgument argument, std::weak_ptr<ExecutingBehaviours> list) {
  const BehaviourKind* kind = description ? FindBehaviourKind(*description) : nullptr;
  if (!kind) {
    kLog.Error("BehaviourType {} Not Exists",
               description ? description->AsRecord().Type->AsRecord().FullName() : "null");
    return nullptr;
  }
  return std::make_shared<ActionBehaviour>(std::move(description), *kind, std::move(argument), std::move(list));
}

GameController& ActionBehaviour::Battle() const { return _argument->Actor->Battle(); }

Task ActionBehaviour::Start(std::shared_ptr<const BehaviourDescription> description, SkillArgument argument) {
  const Self behaviour = Create(std::move(description), std::make_shared<SkillArgument>(std::move(argument)));
  if (!behaviour) return {};
  return behaviour->Battle().Tasks.Start(ProcessExecute(behaviour));
}

void ActionBehaviour::StartAll(const BehaviourList& descriptions, SkillArgument argument) {
  // The behaviours share this argument, but ExecuteOnce works on a copy, so targets chosen by one
  // do not reach the others.
  const auto shared = std::make_shared<SkillArgument>(std::move(argument));
  for (const auto& description : descriptions) {
    if (const Self behaviour = Create(description, shared)) behaviour->Battle().Tasks.Start(ProcessExecute(behaviour));
  }
}

void ActionBehaviour::StartListed(std::shared_ptr<const BehaviourDescription> description, SharedArgument argument,
                                  const std::shared_ptr<ExecutingBehaviours>& list) {
  const Self behaviour = Create(std::move(description), std::move(argument), list);
  if (!behaviour) return;
  const Task task = ProcessExecute(behaviour);
  // Listed before it starts, so that a cancel during the start already finds it.
  list->Add(task, behaviour);
  // Other kinds can be cancelled too, but do not hold up IsOver.
  if (behaviour->_kind.KeepsActionOpen) list->Await(task);
  behaviour->Battle().Tasks.Start(task);
}

void ActionBehaviour::StartNested(const BehaviourList& descriptions, const SkillArgument& argument) {
  const auto shared = std::make_shared<SkillArgument>(argument);
  for (const auto& description : descriptions) {
    if (const Self behaviour = Create(description, shared)) StartCancelable(ProcessExecute(behaviour));
  }
}

void ActionBehaviour::StartCancelable(const Task& task) {
  // The list owns its behaviours, so they refer back to it weakly. Without a live list the task
  // still runs, but out of Cancel's reach.
  if (const auto list = _list.lock()) list->Add(task);
  Battle().Tasks.Start(task);
}

void ActionBehaviour::CancelAction() {
  BattleView& view = Battle().View;
  // The exchange empties the record, so a second cancel does not stop the same sounds again.
  for (const std::string& sound : std::exchange(_cancelableSounds, {})) view.StopSound(sound);
  if (_description->AsRecord().Is<BehaviourDescSound>()) return;
  for (const SkillEffectId effect : std::exchange(_cancelableEffects, {})) view.HideSkillEffect(effect);
}

// `self` is taken by value to keep the behaviour alive across the waits.
Task ActionBehaviour::ProcessExecute(Self self) {
  const BehaviourDescription& description = *self->_description;
  if (description.DelaySeconds > 0) {
    co_await self->Battle().WaitSeconds(description.DelaySeconds / self->_argument->AttackSpeedMultiplier);
  }
  // Repeats run in a task of their own, so this one ends without waiting for them and does not
  // keep the action open meanwhile. A count of 1 goes this way too; a count of 0 executes once and
  // is awaited.
  if (description.RepeatCount >= 1) {
    self->StartCancelable(ProcessRepeatedExecute(self));
  } else {
    co_await self->ExecuteOnce(0);
  }
}

Task ActionBehaviour::ProcessRepeatedExecute(Self self) {
  const BehaviourDescription& description = *self->_description;
  GameController& battle = self->Battle();
  const int interval = battle.Clock.ToTicks(description.RepeatIntervalSeconds / self->_argument->AttackSpeedMultiplier);
  // Due ticks are counted from the first start, so execution time does not add up: with an
  // interval of 5 from tick 100, an execution that ends at 103 is still followed by the next at
  // 105.
  int nextTick = battle.Clock.GameControlTick;
  for (int i = 0; i < description.RepeatCount; ++i) {
    // Set right before the call, because ExecuteOnce copies the shared argument before anything
    // waits.
    self->_argument->RepeatedIndex = i;
    co_await self->ExecuteOnce(i);
    nextTick += interval;
    co_await battle.WaitEndTick(nextTick);
  }
}

Task ActionBehaviour::ExecuteOnce(int repeatIndex) {
  // A fresh copy lets each repeat choose from the original targets again.
  SkillArgument argument = *_argument;
  ChooseTargets(argument);
  if (!_kind.ShowsOwnEffects && GameRule::Data().UseEffects) ShowEffects(argument, repeatIndex);
  return Battle().Tasks.Start(_kind.Execute(*this, argument));
}

void ActionBehaviour::ChooseTargets(SkillArgument& argument) const {
  if (const auto& targets = _description->TargetDescription) argument.GetTargets(*targets);
  argument.ResetTargetApplyConfusedCc();

  // The filters narrow whatever targets the steps above have left. A side value other than these
  // two filters nothing.
  const TargetSideTypeFlag side = _description->TargetSideFilter;
  if (side == TargetSideTypeFlag::Enemy || side == TargetSideTypeFlag::Ally) {
    argument.ResetTargetApplyTeamSideFilter(side);
  }
  const UnitObjectTypeFlag kinds = _description->TargetUnitObjectTypeFilter;
  if (kinds != UnitObjectTypeFlag::None) argument.ResetTargetApplyUnitObjectTypeFilter(kinds);
}

void ActionBehaviour::ShowEffects(const SkillArgument& argument, int repeatIndex) {
  for (const auto& effect : _description->EffectDescriptions) {
    if (!effect || (repeatIndex > 0 && !effect->ShowEffectEveryRepeatedBehaviour)) continue;
    if (effect->DelaySeconds <= 0) {
      ShowEffect(effect, argument);
    } else if (_description->RepeatCount >= 1) {
      // Started outside the list, so Cancel does not stop an effect that is still waiting here.
      Battle().Tasks.Start(ProcessShowEffect(shared_from_this(), effect, argument));
    } else {
      StartCancelable(ProcessShowEffect(shared_from_this(), effect, argument));
    }
  }
}

// Takes the argument by value, since the caller's copy is gone once the delay is over.
Task ActionBehaviour::ProcessShowEffect(Self self, std::shared_ptr<const EffectDescription> effect,
                                        SkillArgument argument) {
  co_await self->Battle().WaitSeconds(effect->DelaySeconds / argument.AttackSpeedMultiplier);
  self->ShowEffect(effect, argument);
}

void ActionBehaviour::ShowEffect(const std::shared_ptr<const EffectDescription>& effect,
                                 const SkillArgument& argument) {
  // An instance that cannot be loaded is logged by the view and ends this effect: the rest are not tried.
  const auto show = [&](const UnitObject* target, const std::optional<Vec3>& offset) {
    // An effect that does not suit this target is skipped but counts as a success, so the next
    // targets still get theirs.
    if (!IsValidEffectDescription(*effect, argument.Actor, target)) return true;
    const SkillEffectId id =
        Battle().View.ShowSkillEffect({effect, GetTeamEffectPath(effect->Path, effect->UseTeamColor, *argument.Actor),
                                       argument.Actor, target, argument.Position, argument.Direction, offset});
    // CancelAction hides only the effects recorded here.
    if (id != 0 && effect->IsCancelable) _cancelableEffects.push_back(id);
    return id != 0;
  };

  const auto* ranged = dynamic_cast<const BehaviourDescEffect*>(_description.get());
  // One instance per target, and so none without targets.
  if (effect->BasePositionType == BasePositionType::Target) {
    for (const UnitObject* target : argument.Targets) {
      if (!show(target, std::nullopt)) return;
    }
  } else if (ranged && ranged->IsSyncWithRangeCount) {
    // A range count of 3 shows three instances for the first target, with the offsets at 0, 1 and
    // 2.
    for (int i = 0; i < ranged->RangeCountOfSkillEffect; ++i) {
      if (!show(argument.FirstTarget(), EntryOrZero(ranged->OffsetsOfSkillEffect, i))) return;
    }
  } else {
    show(argument.FirstTarget(), std::nullopt);
  }
}

}  // namespace velmor
