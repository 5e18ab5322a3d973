/*
 * Binds the members of the skill records and answers simple questions about a loaded skill. The
 * two behaviour getters share one search over `Behaviours()`, which copes with a skill that has no
 * action. Sorting builds a new map and leaves its argument as it was.
 */
#include "battle/skills/descriptions/skill_description.h"

#include <algorithm>

#include "battle/skills/descriptions/behaviour_descriptions.h"

namespace velmor {
namespace {

// A null entry fails the cast and is passed over. Behaviours nested inside others are not
// searched.
template <class Kind>
const Kind* FindTopLevel(const BehaviourList& behaviours) {
  for (const auto& behaviour : behaviours) {
    if (const auto* found = dynamic_cast<const Kind*>(behaviour.get())) return found;
  }
  return nullptr;
}

}  // namespace

VELMOR_FIELDS(SkillTrigger, ModelIndex, MinHp, MaxHp, MinTime, MaxTime, TriggerEventType, TargetDescription);
VELMOR_FIELDS(SkillDescription, Id, Name, Desc, StartCoolTime, CoolTime, Priority, CastPositionType,
              TargetingSpecForTrigger, TargetingSpecForSkillEffect, SkillTrigger, KeepActorDirection,
              ActorDirectionType, ActionDescription, TargetDescForTargeting, IsSingleTargeting, IsSpawnSpell,
              SpawnUnitIdOfSpawnSpell, SpawnUnitFunctionTypeFlag);
VELMOR_FIELDS(UnitSkillDescription, SpawnDesc, ActiveDesc, DefaultDescMap, PassiveDescMap);

// The event is compared first, so the search for targets runs only on a match. The hit point and
// time limits are not tested here.
bool SkillTrigger::Check(velmor::TriggerEventType event, UnitObject& actor, UnitList& temporaryTargets) const {
  return TriggerEventType == event && TargetDescription && TargetDescription->HasAnyTarget(actor, temporaryTargets);
}

const BehaviourList& SkillDescription::Behaviours() const {
  // Static, because a reference to it is returned and has to outlive the call.
  static const BehaviourList kNone;
  return ActionDescription ? ActionDescription->BehaviourDescriptions : kNone;
}

const BehaviourDescMove* SkillDescription::GetMovingBehaviourDesc() const {
  return FindTopLevel<BehaviourDescMove>(Behaviours());
}

const BehaviourDescSpawnUnits* SkillDescription::GetSpawnUnitsBehaviourDesc() const {
  return FindTopLevel<BehaviourDescSpawnUnits>(Behaviours());
}

bool IsValidSkill(const SkillDescription* skill) {
  return skill && skill->TargetingSpecForSkillEffect && skill->TargetingSpecForTrigger && skill->SkillTrigger &&
         skill->ActionDescription;
}

// Reads `Priority` through each pointer, so no entry may be null. Priorities 3, 1, 3 come out as 1
// and then both 3s in their old order.
SkillMap SortByPriorityAscending(const SkillMap& skills) {
  std::vector<SkillMap::value_type> entries(skills.begin(), skills.end());
  std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry.second->Priority; });
  return {entries.begin(), entries.end()};
}

}  // namespace velmor
