/*
 * Turns the text of a skill file into checked descriptions with their targeting and spawn members
 * filled. Both entry points parse first and then send each skill through `Prepare`, which
 * validates it before anything is derived. The flag `isActive` is true only for a unit's
 * `ActiveDesc`, and it decides whether ranges can be measured from the actor. The first problem
 * found ends the reading with an exception that names the skill.
 */
#include "battle/skills/descriptions/skill_reader.h"

#include <fmt/core.h>

#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/targeting/target_filters.h"
#include "core/records/json_helper.h"
#include "data/rows/unit.h"

namespace velmor {
namespace {

// The message is an ordinary argument, so callers that format one do so even when the condition
// holds.
void Require(bool condition, const SkillDescription& skill, std::string_view problem) {
  if (!condition) throw SerializationError(fmt::format("Skill '{}': {}", skill.Name, problem));
}

// An absent description passes; a present one may hold no null filter, and a filter by table id
// must have its `Ids`.
void ValidateTargets(const SkillDescription& skill, const std::optional<TargetDescription>& targets) {
  if (!targets) return;
  for (const auto& filter : targets->Filters) {
    Require(filter != nullptr, skill, "a target filter is null");
    const auto* byId = dynamic_cast<const TargetFilterTableId*>(filter.get());
    Require(!byId || byId->Ids, skill, "a TargetFilterTableId has no Ids");
  }
}

// The null test has to stay first, since all that follows reads through `control`.
void ValidateCrowdControl(const SkillDescription& skill, const CrowdControlDescription* control) {
  Require(control != nullptr, skill, "a BehaviourDescCrowdControl has no Desc");
  const std::string className = control->AsRecord().Type->AsRecord().FullName();
  Require(control->GetCrowdControlType() != CrowdControlType::None, skill,
          fmt::format("CrowdControlType {} Not Exists", className));
  // The kind is stated twice, by the class and by the `Type` member, and the two must agree.
  Require(control->GetCrowdControlType() == control->Type, skill,
          fmt::format("a {} has the Type {}", className, EnumName(control->Type)));
  if (const auto* aiming = dynamic_cast<const CrowdControlDescAiming*>(control)) {
    ValidateTargets(skill, aiming->ActorDescriptionForAiming);
  }
}

void Validate(const SkillDescription& skill) {
  const auto& aim = skill.TargetingSpecForTrigger;
  const auto& effect = skill.TargetingSpecForSkillEffect;
  // A missing specification is accepted, but one that is there needs its range, because the
  // derivation after this reads `LoadedRange()`.
  Require(!aim || aim->Range, skill, "TargetingSpecForTrigger has no Range");
  Require(!effect || effect->Range, skill, "TargetingSpecForSkillEffect has no Range");
  ValidateTargets(skill, skill.TargetDescForTargeting);
  if (skill.SkillTrigger) ValidateTargets(skill, skill.SkillTrigger->TargetDescription);

  VisitBehaviours(skill.Behaviours(), true, [&](const BehaviourDescription& behaviour) {
    ValidateTargets(skill, behaviour.TargetDescription);
    const auto* control = dynamic_cast<const BehaviourDescCrowdControl*>(&behaviour);
    if (control) ValidateCrowdControl(skill, control->Desc.get());
  });
}

template <class Filter>
std::shared_ptr<const TargetFilter> MakeRangeFilter(float minimum, float maximum) {
  auto filter = std::make_shared<Filter>();
  filter->MinimumRange = minimum;
  filter->MaximumRange = maximum;
  return filter;
}

// A box is always measured from the cast position.
std::shared_ptr<const TargetFilter> GetTargetFilter(const TargetingRange& range, bool fromActor) {
  if (range.RangeType == AttackObjectType::Box) {
    auto box = std::make_shared<TargetFilterInBoxFromPosition>();
    // The width is taken from z and the height from x: a `BoxSize` with x = 2 and z = 6 gives
    // `Width` 6 and `Height` 2. Its y is not used.
    box->Width = range.BoxSize.z;
    box->Height = range.BoxSize.x;
    return box;
  }
  return fromActor ? MakeRangeFilter<TargetFilterInRangeFromActor>(range.SphereInnerRadius, range.SphereRadius)
                   : MakeRangeFilter<TargetFilterInRangeFromPosition>(range.SphereInnerRadius, range.SphereRadius);
}

// Builds the targets from the trigger's specification. An active skill combines the closest filter
// with a range around the actor; any other uses a single filter around the position.
TargetDescription DescribeSingleTarget(const TargetingSpecForTrigger& aim, bool isActive) {
  TargetDescription targets{.ObjectType = aim.ObjectType, .Side = aim.Side};
  if (isActive) {
    targets.Filters = {std::make_shared<TargetFilterClosestFromPosition>(), GetTargetFilter(aim.LoadedRange(), true)};
  } else {
    // The indicator's scale is a full width, so half of it is the radius: a scale of 5 reaches
    // 2.5.
    const float reach = aim.LoadedRange().RangeIndicatorScale.x * 0.5f;
    targets.Filters = {MakeRangeFilter<TargetFilterClosestInRangeFromPosition>(0, reach)};
  }
  return targets;
}

TargetDescription DescribeArea(const TargetingSpecForSkillEffect& effect, bool isActive) {
  // Both conditions must hold to measure from the actor, and a box ignores the result.
  const bool fromActor = isActive && effect.LoadedRange().BasePositionType == BasePositionType::Actor;
  return {.ObjectType = effect.ObjectType,
          .Side = effect.Side,
          .Filters = {GetTargetFilter(effect.LoadedRange(), fromActor)}};
}

void CacheSpawnInfo(SkillDescription& skill) {
  const BehaviourDescSpawnUnits* spawn = skill.GetSpawnUnitsBehaviourDesc();
  skill.IsSpawnSpell = spawn != nullptr;
  skill.SpawnUnitIdOfSpawnSpell = spawn ? spawn->UnitId : 0;

  // Ids below 1 are not looked up. Without a row, the function flag keeps the value it had.
  const Unit* row = skill.SpawnUnitIdOfSpawnSpell >= 1 ? Unit::Table().TryGet(skill.SpawnUnitIdOfSpawnSpell) : nullptr;
  if (row) skill.SpawnUnitFunctionTypeFlag = row->FunctionTypeFlag();
}

// Works on its own copy. Validation has to come first, as the derivation relies on the ranges it
// checks.
SkillDescription Prepare(SkillDescription skill, bool isActive) {
  Validate(skill);
  CacheSkillDescInfo(skill, isActive);
  return skill;
}

// The descriptions are shared as const, so a prepared copy takes the place of the pointer instead
// of a change to the object. Null stays null, which lets a unit go without a spawn or active
// skill.
void PrepareShared(std::shared_ptr<const SkillDescription>& skill, bool isActive) {
  if (skill) skill = std::make_shared<const SkillDescription>(Prepare(*skill, isActive));
}

void PrepareAll(SkillMap& skills) {
  // Written with iterators because `entry.value()` gives the pointer that `PrepareShared`
  // replaces. Unlike the spawn and active skills, a null here is an error.
  for (auto entry = skills.begin(); entry != skills.end(); ++entry) {
    if (!entry->second) throw SerializationError(fmt::format("Skill {} is null", entry->first));
    PrepareShared(entry.value(), false);
  }
}

}  // namespace

SkillDescription DeserializeSkillDescription(std::string_view text) {
  return Prepare(JsonHelper::DeserializeObject<SkillDescription>(text), false);
}

UnitSkillDescription DeserializeUnitSkillDescription(std::string_view text) {
  auto skills = JsonHelper::DeserializeObject<UnitSkillDescription>(text);
  PrepareShared(skills.SpawnDesc, false);
  PrepareShared(skills.ActiveDesc, true);
  PrepareAll(skills.DefaultDescMap);
  PrepareAll(skills.PassiveDescMap);
  return skills;
}

void CacheSkillDescInfo(SkillDescription& skill, bool isActive) {
  // This also skips the spawn members, so such a file has to state `IsSpawnSpell` and the unit id
  // itself. A second call on a skill whose targets were derived stops here too.
  if (skill.TargetDescForTargeting) return;

  skill.IsSingleTargeting = skill.TargetingSpecForTrigger && skill.TargetingSpecForTrigger->IsSingleTargeting;
  // Single targeting wins over the area when a skill has both specifications. With neither, the
  // targets stay absent, but the spawn members are still filled.
  if (skill.IsSingleTargeting) {
    skill.TargetDescForTargeting = DescribeSingleTarget(*skill.TargetingSpecForTrigger, isActive);
  } else if (skill.TargetingSpecForSkillEffect) {
    skill.TargetDescForTargeting = DescribeArea(*skill.TargetingSpecForSkillEffect, isActive);
  }
  CacheSpawnInfo(skill);
}

}  // namespace velmor
