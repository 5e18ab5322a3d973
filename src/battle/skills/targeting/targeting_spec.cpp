/*
 * Lists the fields of the targeting records for triggers and effects, and answers questions about
 * their range: where an aimed point ends up, and whether the area is less than a full circle.
 */
#include "battle/skills/targeting/targeting_spec.h"

#include "core/math/geometry.h"
#include "core/records/vector_converters.h"

namespace velmor {
namespace {

constexpr float kFullCircle = 360;

}  // namespace

VELMOR_FIELDS(TargetingRange, RangeType, (BasePositionType, kDefault), BoxSize, SphereInnerRadius, SphereRadius,
              SphereAngle, RangeIndicator, RangeIndicatorScale, BoxIndicatorRotation);
VELMOR_FIELDS(TargetingSpecForTrigger, ObjectType, Side, Range, IsFixedDistance, IsSingleTargeting);
VELMOR_FIELDS(TargetingSpecForSkillEffect, ObjectType, Side, Range, RangeCount, Offsets, DirectionIndicator,
              DirectionIndicatorScale);

Vec3 TargetingSpecForTrigger::GetPosition(Vec3 basePosition, Vec3 inputPosition) const {
  // A fixed distance skips this, so even a near input is pushed out to the full radius.
  if (!IsFixedDistance && EngineUtility::GetDistance(basePosition, inputPosition) <= LoadedRange().SphereRadius)
    return inputPosition;
  // With a radius of 6, an input 10 away lands 6 from the base, given a direction of length 1.
  return basePosition + EngineUtility::GetDirection(basePosition, inputPosition) * LoadedRange().SphereRadius;
}

bool TargetingSpecForTrigger::IsSkillRangeAreaLimit() const { return LoadedRange().SphereAngle < kFullCircle; }

bool TargetingSpecForSkillEffect::IsConicRangeType() const {
  // An angle of 90 is conic, 0 and 360 are not, unless the range type is None.
  return LoadedRange().RangeType == AttackObjectType::None ||
         (LoadedRange().SphereAngle > 0 && LoadedRange().SphereAngle < kFullCircle);
}

}  // namespace velmor
