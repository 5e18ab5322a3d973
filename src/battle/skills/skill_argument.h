#pragma once

#include <optional>

#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"

namespace velmor {

struct TargetDescription;

// Everything that one execution of a skill knows: who acts, on whom, where, and how strongly. Each behaviour works on a
// copy of its own, whose targets it narrows first.
struct SkillArgument {
  UnitObject* Actor = nullptr;
  UnitList Targets;
  // Where the skill was cast; zero for nowhere.
  Vec3 Position{};
  Vec3 Direction{};
  // In a buff's action: what it took from its caster's statuses, and its stacks.
  std::optional<float> StatusDataOnBuffActionTime;
  int BuffActionMultiplier = 0;
  // Divides delays, repeat intervals and life times.
  float AttackSpeedMultiplier = 1;
  velmor::SkillActionType SkillActionType{};
  int SpellCardId = 0;
  // Whom the attack objects of this execution can hit.
  velmor::TargetSideTypeFlag TargetSideTypeFlag = GetAllEnumFlag<velmor::TargetSideTypeFlag>();
  UnitObjectTypeFlag TargetObjectTypeFlag = GetAllEnumFlag<UnitObjectTypeFlag>();
  float PowerRate = 1;
  int RepeatedIndex = 0;

  UnitObject* FirstTarget() const { return Targets.empty() ? nullptr : Targets.front(); }

  // Takes the targets, hidden ones included, and both flags from the description.
  void GetTargets(const TargetDescription& description);
  // For a confused actor, keeps itself and the one side that the side flag names.
  void ResetTargetApplyConfusedCc();
  // `Ally` keeps the actor's side and anything else the other; confusion swaps them.
  void ResetTargetApplyTeamSideFilter(velmor::TargetSideTypeFlag sideFilter);
  void ResetTargetApplyUnitObjectTypeFilter(UnitObjectTypeFlag typeFilter);
};

// What a spell's damage, healing and buffs are multiplied by; 1 for every other action.
float GetSpellPower(const UnitObject& actor, SkillActionType actionType);

}  // namespace velmor
