#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/skills/descriptions/skill_enums.h"
#include "core/math/vector.h"
#include "core/records/record.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"

// How a skill is aimed and where it lands, for the player's indicators and for the bot. The loader refuses a
// specification without a `Range`, so in a loaded skill it is always there.
namespace velmor {

struct TargetingRange {
  // `Sphere` is a disc on the ground.
  AttackObjectType RangeType{};
  velmor::BasePositionType BasePositionType = BasePositionType::Position;
  // x is the length along the aim, z the width.
  Vec3 BoxSize{};
  float SphereInnerRadius = 0;
  float SphereRadius = 0;
  float SphereAngle = 0;
  std::string RangeIndicator;
  // Half its x is how near the touch a single-target spell finds its unit.
  Vec3 RangeIndicatorScale{};
  Vec3 BoxIndicatorRotation{};
  VELMOR_RECORD(TargetingRange);
};

struct TargetingSpecForTrigger {
  UnitObjectTypeFlag ObjectType{};
  TargetSideTypeFlag Side{};
  std::optional<TargetingRange> Range = TargetingRange();
  const TargetingRange& LoadedRange() const { return *Range; }  // NOLINT(bugprone-unchecked-optional-access): above
  // Always cast at the full radius.
  bool IsFixedDistance = false;
  // Aimed at a unit and not at a point.
  bool IsSingleTargeting = false;

  // The cast position for a touch, kept within the radius around the base.
  Vec3 GetPosition(Vec3 basePosition, Vec3 inputPosition) const;
  bool IsSkillRangeAreaLimit() const;
  VELMOR_RECORD(TargetingSpecForTrigger);
};

struct TargetingSpecForSkillEffect {
  UnitObjectTypeFlag ObjectType{};
  TargetSideTypeFlag Side{};
  std::optional<TargetingRange> Range = TargetingRange();
  const TargetingRange& LoadedRange() const { return *Range; }  // NOLINT(bugprone-unchecked-optional-access): above
  // The area is repeated at each offset.
  int RangeCount = 1;
  std::vector<Vec3> Offsets;
  std::string DirectionIndicator;
  Vec3 DirectionIndicatorScale{};

  bool IsConicRangeType() const;
  VELMOR_RECORD(TargetingSpecForSkillEffect);
};

}  // namespace velmor
