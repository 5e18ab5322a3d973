/*
 * Works out where a dragged skill or spell would land and which units it would hit, and marks
 * those units. A spell's point is first moved to a valid place, and its targets are then sought
 * from there. An active skill goes in two calls: one fixes the position, limited by angle,
 * distance and map, and the other takes that position and gathers units area by area. The
 * descriptions must have passed IsValidSkill, as their optional parts are read unchecked.
 */
#include "battle_ui/input/skill_aiming.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/attack_objects/attack_object.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/targeting/target_description.h"
#include "core/collections/algorithms.h"
#include "core/math/geometry.h"

namespace velmor {
namespace {

using EngineUtility::GetDirection;

// Aiming is offered only for skills that pass IsValidSkill: they have their trigger and both targeting specifications,
// and a loaded specification always has its range.
// NOLINTBEGIN(bugprone-unchecked-optional-access)
Vec3 GetAimedPoint(const SkillDescription& skill, UnitObject& actor, Vec3 hitPosition, bool isFingerOnActor) {
  if (isFingerOnActor) {
    const UnitList targets = FindAimedTargets(skill.SkillTrigger->TargetDescription, actor, actor.Position);
    // With no target in reach, the code below goes on with the point under the finger.
    if (!targets.empty()) return targets.front()->Position;
  }
  if (skill.IsSingleTargeting) return hitPosition;
  const TargetingSpecForTrigger& trigger = *skill.TargetingSpecForTrigger;
  if (trigger.IsSkillRangeAreaLimit())
    hitPosition = GetLimitedInputPositionToAngle(skill, actor.Position, hitPosition, actor.TeamForward);
  return trigger.GetPosition(actor.Position, hitPosition);
}

}  // namespace

Vec3 GetNearestValidPosition(const SkillDescription& skill, const TeamHandler& team, Vec3 position, bool isSpawnMode) {
  const MapManager& map = team.Battle().Map;
  if (skill.CastPositionType == CastPositionType::SpawableArea)
    return map.FindClosestPointInPolygon(position, isSpawnMode, team.Side);
  // The wider area depends on the reach of the skill's effect; other cast types use the plain
  // battle area.
  const Rect area = skill.CastPositionType == CastPositionType::WholeBattleAreaPlusRange
                        ? map.MakeWholeBattleAreaPlusRange(skill.TargetingSpecForSkillEffect)
                        : map.WholeBattleArea;
  return map.GetNearestPositionInWholeBattleArea(area, position, isSpawnMode, team.Side);
}

SpellAim AimSpell(const SkillDescription& spell, const TeamHandler& team, Vec3 hit) {
  const Vec3 position = GetNearestValidPosition(spell, team, hit, spell.IsSpawnSpell);
  return {position, FindAimedTargets(spell.TargetDescForTargeting, *team.Team, position)};
}

Vec3 GetLimitedInputPositionToAngle(const SkillDescription& skill, Vec3 from, Vec3 to, Vec3 forward) {
  // Half the difference between the two angles. With 60 for the effect and 120 for the trigger it
  // is -30; the sign of the edge's z is dropped below and set again from the side on which the
  // finger lies.
  const float slack = (skill.TargetingSpecForSkillEffect->LoadedRange().SphereAngle -
                       skill.TargetingSpecForTrigger->LoadedRange().SphereAngle) /
                      2;
  Vec3 edge = EngineUtility::GetRotatedVector3(forward, slack);
  edge.z = std::abs(edge.z);
  const Vec3 direction = GetDirection(from, to);
  // Inside the cone, and on the side that forward faces along x. With forward (1, 0, 0) and edge
  // (0.87, 0, 0.5), a direction of (0.96, 0, 0.28) is kept. One of (0.6, 0, 0.8) at distance 10
  // becomes from + (8.7, 0, 5).
  if (std::abs(direction.z) < edge.z && forward.x * direction.x > 0) return to;
  if (from.z > to.z) edge.z = -edge.z;
  return from + edge * Distance(from, to);
}

SkillAim GetChampionActiveSkillInputPosition(const SkillDescription& skill, UnitObject& actor, Vec3 hitPosition,
                                             bool isFingerOnActor) {
  const Vec3 point = GetAimedPoint(skill, actor, hitPosition, isFingerOnActor);
  if (!skill.GetMovingBehaviourDesc()) return {point};

  const MapManager& map = actor.Battle().Map;
  const TargetingSpecForTrigger& trigger = *skill.TargetingSpecForTrigger;
  if (trigger.IsFixedDistance) {
    // Only the direction of the point counts. With a radius of 6, an actor at the origin and a
    // point at (3, 0, 0), the end is (6, 0, 0), before the map has its say.
    const Vec3 end = actor.Position + GetDirection(actor.Position, point) * trigger.LoadedRange().SphereRadius;
    return {map.GetContectPosition(actor.Position, end)};
  }
  const Vec3 landing = map.GetNearestPositionForMoveSkill(actor.Position, point);
  return {landing, !NearlyEqual(landing, point)};
}

std::vector<UnitList> GetChampionActiveSkillTargets(const SkillDescription& skill, UnitObject& actor,
                                                    Vec3 inputPosition) {
  const TargetingSpecForSkillEffect& spec = *skill.TargetingSpecForSkillEffect;
  const Vec3 base = spec.LoadedRange().BasePositionType == BasePositionType::Actor ? actor.Position : inputPosition;
  const Vec3 direction = GetDirection(actor.Position, inputPosition);
  const float halfAngle = spec.IsConicRangeType() ? spec.LoadedRange().SphereAngle / 2 : 0;

  std::vector<UnitList> groups;
  // A negative count is raised to zero, as take must not be given one. Having fewer offsets than
  // the count is fine: the loop ends with them.
  for (const Vec3& offset : spec.Offsets | std::views::take(std::max(spec.RangeCount, 0))) {
    // The offset turns with the aim, so the areas keep their layout around the direction of the
    // skill.
    const Vec3 origin = base + LookRotation(direction) * offset;
    UnitList& units = groups.emplace_back(FindAimedTargets(skill.TargetDescForTargeting, actor, origin, direction));
    std::erase_if(units,
                  [&](const UnitObject* unit) { return !CheckTargetInAngle(*unit, origin, halfAngle, direction); });
    // Trimmed within its own area, so a skill with two areas may still yield two units. Empty
    // groups stay in the list.
    if (skill.IsSingleTargeting && units.size() > 1) units.resize(1);
  }
  return groups;
}

// NOLINTEND(bugprone-unchecked-optional-access)

void TargetHighlights::Apply(UnitList newTargets) {
  // Only the differences are touched: going from A, B to B, C switches A off and C on and leaves B
  // alone. The old units are dereferenced here, so they must still exist at the next Apply or
  // Clear.
  for (UnitObject* unit : _targets) {
    if (!ContainsItem(newTargets, unit)) unit->Look.SetSelected(false);
  }
  for (UnitObject* unit : newTargets) {
    if (!ContainsItem(_targets, unit)) unit->Look.SetSelected(true);
  }
  _targets = std::move(newTargets);
}

}  // namespace velmor
