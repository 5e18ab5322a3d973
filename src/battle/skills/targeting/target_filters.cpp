/*
 * Carries out the filters that narrow a list of units for a target description. Testing kinds
 * erase the units whose predicate equals `Exclude`, and picking kinds find one unit and hand it to
 * KeepPick. The others build or cut the list themselves. Returning false ends the whole selection,
 * while an empty list with true lets later filters go on. Erasing keeps the order of the remaining
 * units, which decides later ties.
 */
#include "battle/skills/targeting/target_filters.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/targeting/targeting_helper.h"
#include "core/math/geometry.h"
#include "core/math/polygon.h"

namespace velmor {
namespace {

using EngineUtility::GetDistance;

// A bound of 0 or less is no bound.
bool IsInRange(float measure, float minimum, float maximum) {
  // With bounds 3 and 0, a measure of 3 or 50 passes and 2.9 does not.
  return (minimum <= 0 || measure >= minimum) && (maximum <= 0 || measure <= maximum);
}

// Unlike IsInRange, a missing or zero maximum still leaves a limit, `defaultMaximum`. With no
// bounds and a default of 1, values from 0 to 1 pass and 1.2 fails.
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, float defaultMaximum) {
  const float upper = maximum.value_or(0);
  return value >= minimum.value_or(0) && value <= (upper > 0 ? upper : defaultMaximum);
}

// The distance to the target's edge, never below 0: a radius of 2 turns 5 into 3, and 1 into 0
// because the point lies within the unit.
float Reach(float distance, const UnitObject& target) { return std::max(distance - target.Radius, 0.0f); }

// Reduces the list to the pick, or with `exclude` takes the pick out. Nobody picked is a failure
// in the first case, which ends the selection, but in the second it removes nothing and succeeds.
// The pick need not be in the list, since assign replaces the contents.
bool KeepPick(UnitList& units, UnitObject* pick, bool exclude = false) {
  if (exclude) {
    std::erase(units, pick);
    return true;
  }
  if (pick) units.assign(1, pick);
  return pick != nullptr;
}

}  // namespace

bool TargetFilterPredicate::Filter(const TargetQuery& query, UnitList& units) const {
  // One comparison covers both modes: without `Exclude` the units that fail go, with it those that
  // pass.
  std::erase_if(units, [&](const UnitObject* unit) { return Predicate(query, *unit) == Exclude; });
  return true;
}

bool TargetFilterCurrentTarget::Predicate(const TargetQuery& query, const UnitObject& target) const {
  // With no current target nobody matches, so the filter drops all, or with `Exclude` keeps all.
  return &target == query.Actor.CurrentTarget;
}

bool TargetFilterCurrentDefaultHitTarget::Predicate(const TargetQuery& query, const UnitObject& target) const {
  return &target == query.Actor.CurrentDefaultHitTarget;
}

bool TargetFilterHasBuff::Predicate(const TargetQuery&, const UnitObject& target) const {
  // `IsExist` and `Exclude` each invert the test, so clearing the first and setting the second
  // cancel out.
  return target.BuffSystem->HasBuff(BuffName) == IsExist;
}

bool TargetFilterHasCc::Predicate(const TargetQuery&, const UnitObject& target) const {
  return target.HasCc(CcType) == IsExist;
}

bool TargetFilterHp::Predicate(const TargetQuery&, const UnitObject& target) const {
  const auto hp = static_cast<float>(target.Hp);
  const float maximum = target.GetStatusValue(StatusType::MaxHp);
  // Both the amount and the ratio must fit. At 300 of 1000 with only `MaxHpPercent` 0.5 set, 300
  // lies within 0 to 1000 and 0.3 within 0 to 0.5, so the unit passes.
  return IsBetween(hp, MinHp, MaxHp, maximum) && IsBetween(hp / maximum, MinHpPercent, MaxHpPercent, 1);
}

bool TargetFilterSkillChargeProgress::Predicate(const TargetQuery&, const UnitObject& target) const {
  return IsBetween(target.Charge.Progress(), MinPercent, MaxPercent, 1);
}

bool TargetFilterLevel::Predicate(const TargetQuery&, const UnitObject& target) const {
  return IsInRange(target.CardLevel, MinimumLevel, MaximumLevel);
}

bool TargetFilterTableId::Predicate(const TargetQuery&, const UnitObject& target) const {
  // Without a list of ids nobody matches.
  return Ids && std::ranges::find(*Ids, target.OriginalUnitId) != Ids->end();
}

bool TargetFilterOnlyTeamForward::Predicate(const TargetQuery& query, const UnitObject& target) const {
  const UnitObject& actor = query.Actor;
  // Only the sign of the forward x counts. Facing right from x 5, units at 5 and 7 pass and one at
  // 4 does not.
  return actor.TeamForward.x > 0 ? target.Position.x >= actor.Position.x : target.Position.x <= actor.Position.x;
}

// Each side's living units are gathered once for the whole list, not once for each target.
bool TargetFilterUnitCountInRange::Filter(const TargetQuery& query, UnitList& units) const {
  const UnitRegistry& registry = query.Actor.Battle().Units;
  // The groups come from the registry and not from `units`, so units dropped by earlier filters
  // still count as neighbours.
  const UnitList left = registry.FindAliveUnits(TeamSide::PlayerLeft);
  const UnitList right = registry.FindAliveUnits(TeamSide::PlayerRight);
  const auto hasCountNear = [&](const UnitObject& target) {
    const bool isLeft = target.TeamSide == TeamSide::PlayerLeft;
    // The left group serves a left unit's allies and a right unit's enemies, which are the two
    // cases where the flags are equal.
    const UnitList& group = isLeft == IsAlly ? left : right;
    // Without this a `Count` of 0 would pass even with nobody in the group.
    if (group.empty()) return false;
    const auto isNear = [&](const UnitObject* unit) {
      return EngineUtility::GetDistanceSqr(target.Position, unit->Position) <= Range * Range;
    };
    return std::ranges::count_if(group, isNear) >= Count;
  };
  std::erase_if(units, [&](const UnitObject* unit) { return hasCountNear(*unit) == Exclude; });
  return true;
}

bool TargetFilterInRangeFromActor::Predicate(const TargetQuery& query, const UnitObject& target) const {
  const float distance = GetDistance(query.Actor.PredictedPosition(), target.PredictedPosition());
  return IsInRange(Reach(distance, target), MinimumRange, MaximumRange);
}

bool TargetFilterInRangeFromPosition::Predicate(const TargetQuery& query, const UnitObject& target) const {
  // Without a position nobody passes, so `Exclude` then keeps everyone.
  return query.Position &&
         IsInRange(Reach(Distance(*query.Position, target.Position), target), MinimumRange, MaximumRange);
}

bool TargetFilterInBoxFromActor::Predicate(const TargetQuery& query, const UnitObject& target) const {
  // Only the unit's own point is tested, so its radius does not widen the box.
  return Rect::FromCenter(ToVector2(query.Actor.Position), {Width, Height}).Contains(ToVector2(target.Position));
}

bool TargetFilterInOccupiedArea::Predicate(const TargetQuery& query, const UnitObject& target) const {
  return query.Actor.Battle().Map.IsInSpawnablePolygon(ToVector2(target.Position), query.Actor.TeamSide);
}

bool TargetFilterInBoxFromPosition::Filter(const TargetQuery& query, UnitList& units) const {
  // This empties the list whatever `Exclude` says, but later filters still run.
  if (!query.Position) {
    units.clear();
    return true;
  }
  // The query's direction comes first, then a nonzero `Direction`, then the line from actor to
  // position. A Team actor skips the last and passes its zero `Direction` on.
  const bool isAimed = IsNearlyZero(Direction) && query.Actor.UnitObjectType != UnitObjectType::Team;
  const Vec3 direction = query.BoxDirection ? *query.BoxDirection
                         : isAimed          ? EngineUtility::GetDirection(query.Actor.Position, *query.Position)
                                            : Direction;
  const Polygon box = EngineUtility::MakePolygonWithRotatedRectInfo(*query.Position, Width, Height, direction);
  std::erase_if(units, [&](const UnitObject* unit) {
    return EngineUtility::IsPointInPolygon(box, ToVector2(unit->Position)) == Exclude;
  });
  return true;
}

bool TargetFilterActor::Filter(const TargetQuery& query, UnitList& units) const {
  return KeepPick(units, &query.Actor, Exclude);
}

bool TargetFilterClosest::Filter(const TargetQuery& query, UnitList& units) const {
  // When allies are sought the actor can be a candidate itself, at distance 0, so an earlier
  // filter has to exclude it if another unit is wanted.
  return KeepPick(units, TargetingHelper::GetClosestTargetToPosition(units, query.Actor.Position), Exclude);
}

bool TargetFilterFarthest::Filter(const TargetQuery& query, UnitList& units) const {
  return KeepPick(units, TargetingHelper::GetFarthestTargetToPosition(units, query.Actor.Position), Exclude);
}

bool TargetFilterClosestFromPosition::Filter(const TargetQuery& query, UnitList& units) const {
  // A missing position ends the selection, even with `Exclude`.
  return query.Position &&
         KeepPick(units, TargetingHelper::GetClosestTargetToPosition(units, *query.Position), Exclude);
}

bool TargetFilterClosestInRangeFromPosition::Filter(const TargetQuery& query, UnitList& units) const {
  if (!query.Position) return false;
  UnitObject* closest = TargetingHelper::PickLowest(units, [&](const UnitObject& unit) {
    const float distance = GetDistance(*query.Position, unit.Position);
    // An infinite score can never be picked. With a range of 2 to 6 and units at 1, 4 and 5, the
    // one at 4 wins.
    return IsInRange(distance, MinimumRange, MaximumRange) ? distance : INFINITY;
  });
  return KeepPick(units, closest, Exclude);
}

bool TargetFilterLowestHp::Filter(const TargetQuery&, UnitList& units) const {
  return KeepPick(units, TargetingHelper::GetLowestHpTarget(units));
}

bool TargetFilterLowestHpRatio::Filter(const TargetQuery&, UnitList& units) const {
  return KeepPick(units, TargetingHelper::GetLowestHpRatioTarget(units));
}

bool TargetFilterFrontTarget::Filter(const TargetQuery& query, UnitList& units) const {
  // The lowest score is the most advanced unit: facing right, x 2 and 7 score -2 and -7, so 7
  // wins, and facing left 2 wins.
  const auto lag = [&](const UnitObject& unit) { return -unit.Position.x * query.Actor.TeamForward.x; };
  return KeepPick(units, TargetingHelper::PickLowest(units, lag));
}

bool TargetFilterRaceType::Filter(const TargetQuery&, UnitList& units) const {
  // Candidates passed straight to ApplyFilters may include untargetable units, so they are removed
  // here.
  TargetingHelper::SelectTargetables(units);
  std::erase_if(units, [&](const UnitObject* unit) { return !IsBelongTo(unit->UnitRaceType, UnitRaceType); });
  return true;
}

bool TargetFilterRandom::Filter(const TargetQuery& query, UnitList& units) const {
  // A `Count` of 0 or less still keeps one unit.
  TargetingHelper::KeepRandomTargets(units, std::max(Count, 1), query.Draws);
  return !units.empty();
}

bool TargetFilterChain::Filter(const TargetQuery& query, UnitList& units) const {
  // Moves the candidates out, so that `units` can collect the chain in hop order.
  UnitList candidates = std::exchange(units, {});
  Vec3 from = query.Position.value_or(query.Actor.Position);
  while (UnitObject* next = TargetingHelper::GetClosestTargetToPosition(candidates, from)) {
    // The first unit is taken at any distance. From x 0 with a `ChainDistance` of 5, units at 10
    // and 12 join and one at 20 is 8 away, which ends the chain, as the others left are no nearer.
    if (!units.empty() && GetDistance(from, next->Position) > ChainDistance) break;
    units.push_back(next);
    // Taking the unit out lets the loop end and keeps the chain from returning to it.
    std::erase(candidates, next);
    from = next->Position;
  }
  return true;
}

}  // namespace velmor
