#pragma once

#include <memory>
#include <vector>

#include "battle/skills/descriptions/crowd_control_descriptions.h"
#include "battle/skills/skill_argument.h"
#include "battle/skills/status/attached_effects.h"
#include "battle/skills/status/crowd_control_state.h"

namespace velmor {

// One crowd control on one unit, as of its latest application.
struct CrowdControlData {
  const CrowdControlState& Row;
  AttachedEffects Effects;
  std::shared_ptr<const CrowdControlDescription> Description;
  // Who applied it. A taunted or aiming unit attacks this one, and is free once it is gone.
  UnitObject* Actor = nullptr;
  int EndTick = 0;
};

// The crowd controls on one unit, at most one of each type, and the state they add up to: a restriction or a condition
// holds while any of them imposes it. Whether the unit accepts one and how it reacts is up to `UnitConditions`.
class CrowdControlSystem {
 public:
  explicit CrowdControlSystem(UnitObject& target) : _target(target) {}

  static bool IsKnockBackCategory(CrowdControlType type);
  static bool IsImmuneToBuildingUnit(CrowdControlType type);

  const CrowdControlState& State() const { return _state; }
  bool IsSkillCancelable() const { return !_state.IsSkillCastable; }
  bool IsTargetable() const { return _state.TargetableType != CrowdControlState::Targeting::Disallow; }

  // Null once it has run out, even before the next tick removes it.
  const CrowdControlData* GetData(CrowdControlType type) const;
  bool Exists(CrowdControlType type) const { return GetData(type) != nullptr; }
  bool IsExistKnockBackCategory() const;

  // Of those that forbid casting, the one that lasts longest; `None` without any.
  CrowdControlType GetLongestWaitCcToCastSkill() const;
  float RemainTimeOfCrowdControl(CrowdControlType type) const;
  // From 1 down to 0.
  float RemainProgressOfCrowdControl(CrowdControlType type) const;

  // A type that is already running is extended, and never shortened.
  void Add(const BehaviourDescCrowdControl& behaviour, const SkillArgument& argument);
  void Remove(CrowdControlType type);
  void RemoveAll();
  void RemoveAdvantages() { RemoveCategory(CrowdControlState::RemoveCategory::Advantage); }
  void RemoveDisadvantages() { RemoveCategory(CrowdControlState::RemoveCategory::Disadvantage); }
  void OnControlTick();
  void OnDead() { RemoveAll(); }

 private:
  CrowdControlData* Find(CrowdControlType type) const;
  bool IsActive(const CrowdControlData& entry) const;
  void Apply(CrowdControlData& entry, const BehaviourDescCrowdControl& behaviour, UnitObject* actor, bool isNew);
  template <class Condition>
  void RemoveWhere(Condition condition);
  void RemoveCategory(CrowdControlState::RemoveCategory category);
  template <class Value>
  void Merge(const CrowdControlState& changed, Value CrowdControlState::* column);
  void UpdateState(const CrowdControlState& changed);

  UnitObject& _target;
  std::vector<std::unique_ptr<CrowdControlData>> _entries;
  CrowdControlState _state;
};

}  // namespace velmor
