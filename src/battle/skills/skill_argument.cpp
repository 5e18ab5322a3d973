/*
 * Fills a skill execution's target list and then narrows it in place, and gives the factor for
 * spell power. `GetTargets` sets the side flag that the confusion filter reads, so it has to run
 * before that one.
 */
#include "battle/skills/skill_argument.h"

#include "battle/simulation/units/unit_object.h"
#include "battle/skills/status/crowd_control_state.h"
#include "battle/skills/targeting/target_description.h"

namespace velmor {

void SkillArgument::GetTargets(const TargetDescription& description) {
  Targets = description.GetTargets(*Actor, Position, true, TargetDraws::Shared);
  TargetSideTypeFlag = GetTargetSideTypeFlag(description.Side, *Actor);
  TargetObjectTypeFlag = GetTargetObjectTypeFlag(description.ObjectType, *Actor);
}

void SkillArgument::ResetTargetApplyConfusedCc() {
  if (!Actor->CcState().IsConfused) return;
  // Only a flag equal to `Ally` keeps the actor's side; any other value keeps the opposing one.
  const bool keepsAllies = TargetSideTypeFlag == TargetSideTypeFlag::Ally;
  std::erase_if(Targets, [&](const UnitObject* unit) {
    return unit != Actor && (unit->TeamSide == Actor->TeamSide) != keepsAllies;
  });
}

// The actor gets no exception here, unlike in the confusion filter: when the other side is kept,
// it drops out of its own targets.
void SkillArgument::ResetTargetApplyTeamSideFilter(velmor::TargetSideTypeFlag sideFilter) {
  const bool keepsAllies = GetTargetSideTypeFlag(sideFilter, *Actor) == TargetSideTypeFlag::Ally;
  std::erase_if(Targets, [&](const UnitObject* unit) { return (unit->TeamSide == Actor->TeamSide) != keepsAllies; });
}

void SkillArgument::ResetTargetApplyUnitObjectTypeFilter(UnitObjectTypeFlag typeFilter) {
  std::erase_if(Targets, [&](const UnitObject* unit) { return !IsBelongTo(unit->UnitObjectType, typeFilter); });
}

float GetSpellPower(const UnitObject& actor, SkillActionType actionType) {
  // An increase of 0.25 gives 1.25; zero or a negative one gives 1, never a reduction.
  const bool isBoosted = actionType == SkillActionType::SpellCard && actor.IncreaseSpellAbility > 0;
  return isBoosted ? 1 + actor.IncreaseSpellAbility : 1;
}

}  // namespace velmor
