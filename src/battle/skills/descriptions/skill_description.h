#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/skills/descriptions/behaviour_description.h"
#include "battle/skills/targeting/targeting_spec.h"
#include "core/records/ordered_map.h"

// The roots of the skill files: a spell card's file is one `SkillDescription`, a unit's one `UnitSkillDescription`.
// The initialisers here are for descriptions built in code; what a file leaves out reads as zero or absent.
// docs/skills.md says how to write one.
namespace velmor {

struct BehaviourDescMove;
struct BehaviourDescSpawnUnits;

// When a skill goes off by itself.
struct SkillTrigger {
  // Kept in the files, without effect.
  int ModelIndex = 0;
  // Shares of the maximum plus the shield; tested only with a `MaxHp`.
  float MinHp = 0;
  float MaxHp = 0;
  // Seconds of play; tested only with a `MaxTime`.
  int MinTime = 0;
  int MaxTime = 0;
  velmor::TriggerEventType TriggerEventType = TriggerEventType::Update;
  std::optional<velmor::TargetDescription> TargetDescription = velmor::TargetDescription();

  // It is this event, and the description finds somebody.
  bool Check(velmor::TriggerEventType event, UnitObject& actor, UnitList& temporaryTargets) const;
  VELMOR_RECORD(SkillTrigger);
};

struct SkillDescription {
  int Id = 0;
  // Also the key of its cool time.
  std::string Name;
  // A note for designers.
  std::string Desc;
  float StartCoolTime = 0;
  float CoolTime = 0;
  int Priority = 0;
  velmor::CastPositionType CastPositionType{};
  std::optional<velmor::TargetingSpecForTrigger> TargetingSpecForTrigger = velmor::TargetingSpecForTrigger();
  std::optional<velmor::TargetingSpecForSkillEffect> TargetingSpecForSkillEffect =
      velmor::TargetingSpecForSkillEffect();
  std::optional<velmor::SkillTrigger> SkillTrigger = velmor::SkillTrigger();
  // Kept in the files, without effect.
  bool KeepActorDirection = false;
  velmor::ActorDirectionType ActorDirectionType{};
  std::optional<velmor::ActionDescription> ActionDescription = velmor::ActionDescription();

  // These five are derived on loading, unless the file has its own `TargetDescForTargeting`.
  std::optional<TargetDescription> TargetDescForTargeting;
  bool IsSingleTargeting = false;
  bool IsSpawnSpell = false;
  int SpawnUnitIdOfSpawnSpell = 0;
  UnitFunctionTypeFlag SpawnUnitFunctionTypeFlag{};

  // The top-level behaviours; none without an action.
  const BehaviourList& Behaviours() const;
  // The first top-level behaviour of that kind, or null.
  const BehaviourDescMove* GetMovingBehaviourDesc() const;
  const BehaviourDescSpawnUnits* GetSpawnUnitsBehaviourDesc() const;
  VELMOR_RECORD(SkillDescription);
};

// By skill id, in the order of the file. No entry is empty.
using SkillMap = OrderedMap<int, std::shared_ptr<const SkillDescription>>;

struct UnitSkillDescription {
  std::shared_ptr<const SkillDescription> SpawnDesc;
  std::shared_ptr<const SkillDescription> ActiveDesc;
  SkillMap DefaultDescMap;
  SkillMap PassiveDescMap;
  VELMOR_RECORD(UnitSkillDescription);
};

// It exists, and has both targeting specifications, a trigger and an action.
bool IsValidSkill(const SkillDescription* skill);

// Ties keep their order.
SkillMap SortByPriorityAscending(const SkillMap& skills);

}  // namespace velmor
