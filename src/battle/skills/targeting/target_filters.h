#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/skills/targeting/target_description.h"

// The kinds of target filter, in three families: those that test each unit, those that pick one, and those that make a
// set of their own. Distances are on the ground unless a kind says otherwise, and of equals the first wins.
namespace velmor {

// Keeps the units that pass.
struct TargetFilterPredicate : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  virtual bool Predicate(const TargetQuery& query, const UnitObject& target) const = 0;
  VELMOR_RECORD(TargetFilterPredicate, TargetFilter);
};

struct TargetFilterCurrentTarget : TargetFilterPredicate {
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterCurrentTarget, TargetFilterPredicate);
};

// The unit that the actor's last default attack hit.
struct TargetFilterCurrentDefaultHitTarget : TargetFilterPredicate {
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterCurrentDefaultHitTarget, TargetFilterPredicate);
};

struct TargetFilterHasBuff : TargetFilterPredicate {
  std::string BuffName;
  bool IsExist = true;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterHasBuff, TargetFilterPredicate);
};

struct TargetFilterHasCc : TargetFilterPredicate {
  CrowdControlType CcType{};
  bool IsExist = true;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterHasCc, TargetFilterPredicate);
};

// Here and below, an upper bound of 0 is no bound, and a percentage is a fraction of 1.
struct TargetFilterHp : TargetFilterPredicate {
  std::optional<float> MinHp;
  std::optional<float> MaxHp;
  std::optional<float> MinHpPercent;
  std::optional<float> MaxHpPercent;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterHp, TargetFilterPredicate);
};

struct TargetFilterSkillChargeProgress : TargetFilterPredicate {
  std::optional<float> MinPercent;
  std::optional<float> MaxPercent;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterSkillChargeProgress, TargetFilterPredicate);
};

// By card level.
struct TargetFilterLevel : TargetFilterPredicate {
  uint8_t MinimumLevel = 0;
  uint8_t MaximumLevel = 0;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterLevel, TargetFilterPredicate);
};

// By the unit's own table id, whatever it is polymorphed into.
struct TargetFilterTableId : TargetFilterPredicate {
  // Kept in the files, without effect.
  int IdCount = 0;
  std::optional<std::vector<int>> Ids;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterTableId, TargetFilterPredicate);
};

// Level with the actor or ahead of it.
struct TargetFilterOnlyTeamForward : TargetFilterPredicate {
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterOnlyTeamForward, TargetFilterPredicate);
};

// Has at least `Count` of its own allies, itself included, or of its own enemies near it.
struct TargetFilterUnitCountInRange : TargetFilter {
  float Range = 0;
  int Count = 0;
  bool IsAlly = false;
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterUnitCountInRange, TargetFilter);
};

// Up to the unit's edge, from where both will be when a command sent now runs.
struct TargetFilterInRangeFromActor : TargetFilterPredicate {
  float MinimumRange = 0;
  float MaximumRange = 0;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterInRangeFromActor, TargetFilterPredicate);
};

// Up to the unit's edge, height included.
struct TargetFilterInRangeFromPosition : TargetFilterPredicate {
  float MinimumRange = 0;
  float MaximumRange = 0;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterInRangeFromPosition, TargetFilterPredicate);
};

// Centred on the actor, `Width` along the lanes and `Height` across them.
struct TargetFilterInBoxFromActor : TargetFilterPredicate {
  float Width = 0;
  float Height = 0;
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterInBoxFromActor, TargetFilterPredicate);
};

// Where the actor's side may spawn.
struct TargetFilterInOccupiedArea : TargetFilterPredicate {
  bool Predicate(const TargetQuery& query, const UnitObject& target) const override;
  VELMOR_RECORD(TargetFilterInOccupiedArea, TargetFilterPredicate);
};

// Centred on the position, with `Height` along the direction: the query's, when a touch aims a skill. Without a
// `Direction` of its own that runs from the actor to the position; for a spell, whose actor stands nowhere, it runs
// across the lanes.
struct TargetFilterInBoxFromPosition : TargetFilter {
  float Width = 0;
  float Height = 0;
  Vec3 Direction{};
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterInBoxFromPosition, TargetFilter);
};

// The actor, even when it was not among the units.
struct TargetFilterActor : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterActor, TargetFilter);
};

struct TargetFilterClosest : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterClosest, TargetFilter);
};

struct TargetFilterFarthest : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterFarthest, TargetFilter);
};

struct TargetFilterClosestFromPosition : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterClosestFromPosition, TargetFilter);
};

// Measures to the unit's centre, and takes untargetable units too.
struct TargetFilterClosestInRangeFromPosition : TargetFilter {
  float MinimumRange = 0;
  float MaximumRange = 0;
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterClosestInRangeFromPosition, TargetFilter);
};

// This kind and all that follow ignore `Exclude`.
struct TargetFilterLowestHp : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterLowestHp, TargetFilter);
};

struct TargetFilterLowestHpRatio : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterLowestHpRatio, TargetFilter);
};

// The one farthest along the direction in which the actor's side advances.
struct TargetFilterFrontTarget : TargetFilter {
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterFrontTarget, TargetFilter);
};

struct TargetFilterRaceType : TargetFilter {
  UnitRaceTypeFlag UnitRaceType{};
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterRaceType, TargetFilter);
};

// At least one.
struct TargetFilterRandom : TargetFilter {
  int Count = 1;
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterRandom, TargetFilter);
};

// The unit nearest the position or the actor, then hop by hop the nearest that is left, while it is near enough.
struct TargetFilterChain : TargetFilter {
  float ChainDistance = 0;
  bool Filter(const TargetQuery& query, UnitList& units) const override;
  VELMOR_RECORD(TargetFilterChain, TargetFilter);
};

}  // namespace velmor
