#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/simulation/units/unit_types.h"
#include "battle/skills/descriptions/skill_enums.h"
#include "core/math/vector.h"
#include "core/records/record.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"

namespace velmor {

// Which generator a random pick uses. Only what every client executes may draw from the shared one, or their sequences
// would part; deciding, the bot and previews draw from the local one.
enum class TargetDraws { Shared, Local };

// Who is looking for targets, and around which point.
struct TargetQuery {
  UnitObject& Actor;
  std::optional<Vec3> Position;
  bool IncludeEnemyHiddenUnit = false;
  TargetDraws Draws = TargetDraws::Local;
  // The way a touch aims an active skill. It turns every box round the position for this query alone, where the
  // description's own direction, shared by both sides, would carry one player's aim into everybody's skills.
  std::optional<Vec3> BoxDirection;
};

// One step of a target description. The kinds are in target_filters.h.
struct TargetFilter {
  // Keeps the units that it would drop. A few kinds ignore it.
  bool Exclude = false;

  virtual ~TargetFilter() = default;
  // Narrows `units` in place. False ends the whole selection with nobody, whatever filters follow.
  virtual bool Filter(const TargetQuery& query, UnitList& units) const = 0;
  static constexpr std::string_view kRecordNamespace = kSkillFileNamespace;
  VELMOR_POLYMORPHIC_RECORD(TargetFilter);
};

// A rule for picking units: the living, targetable ones of some kinds and sides, allies first, then the filters in
// order, then the ordering. Every client gets the same units in the same order.
struct TargetDescription {
  UnitObjectTypeFlag ObjectType{};
  TargetSideTypeFlag Side{};
  std::vector<std::shared_ptr<const TargetFilter>> Filters;
  TargetOrderType OrderType{};
  bool Descending = false;

  // The position (0, 0, 0) means none, as it does in commands.
  UnitList GetTargets(UnitObject& actor, Vec3 position, bool includeEnemyHiddenUnit, TargetDraws draws,
                      std::optional<Vec3> boxDirection = std::nullopt) const;
  // Without a position and without hidden enemies. `scratch` saves an allocation, and is left empty.
  bool HasAnyTarget(UnitObject& actor, UnitList& scratch) const;
  // Only drops the hidden ones and runs the filters, on candidates that the caller has gathered.
  void ApplyFilters(const TargetQuery& query, UnitList& units) const;
  VELMOR_RECORD(TargetDescription);
};

// What a touch or a bot aims at with `description` around `position`: hidden enemies included, by the local draws. None
// without a description. `boxDirection` is the way an active skill is aimed, from its actor.
UnitList FindAimedTargets(const std::optional<TargetDescription>& description, UnitObject& actor, Vec3 position,
                          std::optional<Vec3> boxDirection = std::nullopt);

// The side and the kinds that an actor really gets when it asks for these: confusion turns it on the wrong side, a
// taunt narrows it to its target's kind and a siege to structures.
TargetSideTypeFlag GetTargetSideTypeFlag(TargetSideTypeFlag side, const UnitObject& actor);
UnitObjectTypeFlag GetTargetObjectTypeFlag(UnitObjectTypeFlag kinds, const UnitObject& actor);

}  // namespace velmor
