#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/skill_argument.h"
#include "core/ref.h"
#include "core/tasks/task.h"
#include "core/time/active_ticker.h"

namespace velmor {

class ExecutingBehaviours;

// All default attacks of a unit share this cool time. Every other skill has one under its own name.
inline constexpr std::string_view kDefaultAttackActionName = "DefaultAttack";

// Runs the skills of one unit and keeps their cool times. A unit has one action at a time: a new one of the same or a
// higher `SkillActionType` cancels it, and a lower one is dropped. Spells run beside each other without limit. Whether
// a skill is used is decided elsewhere; this only says whether it may be, and sends nothing.
class SkillSystem : public Referable {
 public:
  explicit SkillSystem(UnitObject& actor);
  ~SkillSystem();

  // The tick at which the latest life-time behaviour of an action ends.
  int LifeEndTick = 0;
  // A new action is waiting for the running one to be cancelled.
  bool IsPendingAction = false;

  bool InAction() const { return _executingSkill != nullptr; }
  bool InSpawnAction() const { return InAction() && _currentActionType == SkillActionType::Spawn; }
  bool InActiveAction() const { return InAction() && _currentActionType == SkillActionType::Active; }

  // May the skill be chosen now? The event `None` skips its trigger's search for targets. The caller tests the default
  // attack's cool time itself.
  bool CheckExecuteSkill(const SkillDescription* skill, SkillActionType actionType, TriggerEventType event);
  // The `Id` of the first that may be chosen, or `kNoId`.
  int GetExecutableSkillId(const SkillMap& skills, SkillActionType actionType, TriggerEventType event);
  // May a skill that was chosen still run, now that its command has arrived?
  bool CanExecuteSkill(SkillActionType actionType, TriggerEventType event) const;
  // The targets of its trigger, for whoever decides.
  UnitList GetTargets(const SkillDescription& skill, bool includeEnemyHiddenTarget) const;
  // Which way the unit faces for the skill; zero when there is nothing to face.
  Vec3 GetDirection(const SkillDescription& skill, std::optional<Vec3> inputPosition, const UnitObject* target) const;

  void Execute(std::shared_ptr<const SkillDescription> skill, SkillArgument argument, int coolTimeEndTick);
  void ExcuteSpellIndependently(const SkillDescription& spell, SkillArgument argument);
  // Both take effect when the battle's tasks next run. What a behaviour has already done stays done.
  void Cancel() { _isCanceled = InAction(); }
  void CancelSpells() { _areSpellsCanceled = !_spells.empty(); }
  // For a unit entering the field: forgets the action of its last life, without a word to the unit.
  void Reset();

  // Cool times. One that was never started is not running, and has no progress.
  void StartActionCoolTime(std::string_view actionName, float seconds);
  void StartActionCoolTime(std::string_view actionName, int durationTick);
  const ActiveTicker* GetActionTicker(std::string_view actionName) const;
  bool IsStartedActionCoolTicker(std::string_view actionName) const { return GetActionTicker(actionName) != nullptr; }
  bool IsActionCoolTime(std::string_view actionName) const;
  bool IsDefaultAttackCoolTime() const { return IsActionCoolTime(kDefaultAttackActionName); }
  float RemainActionCoolTime(std::string_view actionName) const;
  float GetCoolTimeProgress(std::string_view actionName) const;
  // Moves it forward, or back, by that share of the whole.
  void SetActionCoolTimeProgress(std::string_view actionName, float progressPercent);
  void PauseActionCoolTime(std::string_view actionName);
  void ResumeActionCoolTime(std::string_view actionName);
  void Pause();
  void Resume();
  // For when `SkillChargeSpeed` and `AttackSpeed` have changed.
  void UpdateSkillChargeTimer();
  void UpdateDefaultAttackCoolTimer();

 private:
  bool CheckTimeInRange(int minTime, int maxTime) const;
  bool WasDecidedHere(SkillActionType actionType) const;

  Task ProcessExecute(std::shared_ptr<const SkillDescription> skill, SkillArgument argument);
  void OnExecuteAction(std::shared_ptr<const SkillDescription> skill, SkillArgument argument);
  Task ProcessActionFinish();
  Task ProcessSpellFinish(std::shared_ptr<ExecutingBehaviours> spell);

  ActiveTicker* FindTicker(std::string_view actionName);

  UnitObject& _actor;
  std::map<std::string, ActiveTicker, std::less<>> _coolTickers;
  UnitList _temporaryTargets;

  std::shared_ptr<const SkillDescription> _executingSkill;
  SkillActionType _currentActionType{};
  std::shared_ptr<ExecutingBehaviours> _action;
  Task _actionFinish;
  bool _isCanceled = false;

  std::vector<std::shared_ptr<ExecutingBehaviours>> _spells;
  bool _areSpellsCanceled = false;
};

}  // namespace velmor
