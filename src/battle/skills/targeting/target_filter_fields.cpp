/*
 * Lists the fields of each target filter for the record system, and the kinds that a TargetFilter
 * record can be. The field lists follow the order of the header, the subtype list is alphabetical,
 * and a new kind has to be entered in both.
 */
#include "battle/skills/targeting/target_filters.h"
#include "core/records/vector_converters.h"

namespace velmor {

// `Exclude` is listed once, on the base, and the kinds below do not repeat it. Those that ignore
// it when filtering still have it as a field.
VELMOR_FIELDS(TargetFilter, Exclude);
// It adds no field, but it is the parent record that the testing kinds name in the header.
VELMOR_FIELDS(TargetFilterPredicate);
VELMOR_FIELDS(TargetFilterCurrentTarget);
VELMOR_FIELDS(TargetFilterCurrentDefaultHitTarget);
VELMOR_FIELDS(TargetFilterHasBuff, BuffName, IsExist);
VELMOR_FIELDS(TargetFilterHasCc, CcType, IsExist);
// All four bounds are optional, and an absent one differs from a set one only by the fallback that
// the predicate gives it.
VELMOR_FIELDS(TargetFilterHp, MinHp, MaxHp, MinHpPercent, MaxHpPercent);
VELMOR_FIELDS(TargetFilterSkillChargeProgress, MinPercent, MaxPercent);
VELMOR_FIELDS(TargetFilterLevel, MinimumLevel, MaximumLevel);
VELMOR_FIELDS(TargetFilterTableId, IdCount, Ids);
VELMOR_FIELDS(TargetFilterOnlyTeamForward);
VELMOR_FIELDS(TargetFilterUnitCountInRange, Range, Count, IsAlly);
VELMOR_FIELDS(TargetFilterInRangeFromActor, MinimumRange, MaximumRange);
VELMOR_FIELDS(TargetFilterInRangeFromPosition, MinimumRange, MaximumRange);
VELMOR_FIELDS(TargetFilterInBoxFromActor, Width, Height);
VELMOR_FIELDS(TargetFilterInOccupiedArea);
VELMOR_FIELDS(TargetFilterInBoxFromPosition, Width, Height, Direction);
VELMOR_FIELDS(TargetFilterActor);
VELMOR_FIELDS(TargetFilterClosest);
VELMOR_FIELDS(TargetFilterFarthest);
VELMOR_FIELDS(TargetFilterClosestFromPosition);
VELMOR_FIELDS(TargetFilterClosestInRangeFromPosition, MinimumRange, MaximumRange);
VELMOR_FIELDS(TargetFilterLowestHp);
VELMOR_FIELDS(TargetFilterLowestHpRatio);
VELMOR_FIELDS(TargetFilterFrontTarget);
VELMOR_FIELDS(TargetFilterRaceType, UnitRaceType);
VELMOR_FIELDS(TargetFilterRandom, Count);
VELMOR_FIELDS(TargetFilterChain, ChainDistance);

// TargetFilterPredicate is left out because it is abstract, so no object of that type can be made.
// Every concrete kind with a field list above is here.
VELMOR_SUBTYPES(TargetFilter, TargetFilterActor, TargetFilterChain, TargetFilterClosest,
                TargetFilterClosestFromPosition, TargetFilterClosestInRangeFromPosition,
                TargetFilterCurrentDefaultHitTarget, TargetFilterCurrentTarget, TargetFilterFarthest,
                TargetFilterFrontTarget, TargetFilterHasBuff, TargetFilterHasCc, TargetFilterHp,
                TargetFilterInBoxFromActor, TargetFilterInBoxFromPosition, TargetFilterInOccupiedArea,
                TargetFilterInRangeFromActor, TargetFilterInRangeFromPosition, TargetFilterLevel, TargetFilterLowestHp,
                TargetFilterLowestHpRatio, TargetFilterOnlyTeamForward, TargetFilterRaceType, TargetFilterRandom,
                TargetFilterSkillChargeProgress, TargetFilterTableId, TargetFilterUnitCountInRange);

}  // namespace velmor
