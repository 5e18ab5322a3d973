/*
 * Turns a target description into a list of units. Select gathers candidates by side and kind,
 * then ApplyFilters drops hidden units and lets each filter narrow the same list in place, and
 * GetTargets sorts what is left. HasAnyTarget takes the same path without the sort, while a caller
 * with its own candidates enters at ApplyFilters. Confusion, taunt and siege rewrite the side and
 * kinds before the gathering.
 */
#include "battle/skills/targeting/target_description.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/status/crowd_control_state.h"

namespace velmor {
namespace {

void AddCandidates(const UnitObject& actor, bool allies, UnitObjectTypeFlag kinds, UnitList& candidates) {
  for (UnitObject* unit : actor.Battle().Units.All()) {
    // Comparing the side test with `allies` lets one loop serve both sides.
    if ((unit->TeamSide == actor.TeamSide) == allies && IsBelongTo(unit->UnitObjectType, kinds) &&
        unit->IsTargetable()) {
      candidates.push_back(unit);
    }
  }
}

void Select(const TargetDescription& description, const TargetQuery& query, UnitList& units) {
  const TargetSideTypeFlag side = GetTargetSideTypeFlag(description.Side, query.Actor);
  // `All` leaves out the teams' own units.
  const auto kinds = GetTargetObjectTypeFlag(description.ObjectType, query.Actor) & UnitObjectTypeFlag::All;
  // Allies go in before enemies, and later steps lean on that order when units tie.
  if (HasFlag(side, TargetSideTypeFlag::Ally)) AddCandidates(query.Actor, true, kinds, units);
  if (HasFlag(side, TargetSideTypeFlag::Enemy)) AddCandidates(query.Actor, false, kinds, units);
  description.ApplyFilters(query, units);
}

// The unit that the actor is forced to attack cannot hide from it.
void DropHidden(const UnitObject& actor, UnitList& units) {
  std::erase_if(units, [&](const UnitObject* unit) {
    return unit->IsHidden() && unit != actor.Targeting.GetAimingTarget() && unit != actor.Targeting.GetTauntedTarget();
  });
}

}  // namespace

VELMOR_FIELDS(TargetDescription, ObjectType, Side, Filters, OrderType, Descending);

UnitList TargetDescription::GetTargets(UnitObject& actor, Vec3 position, bool includeEnemyHiddenUnit, TargetDraws draws,
                                       std::optional<Vec3> boxDirection) const {
  // Filters see a missing position as nullopt, so they need no zero test of their own.
  const auto place = IsNearlyZero(position) ? std::nullopt : std::optional(position);
  UnitList units;
  Select(*this, {actor, place, includeEnemyHiddenUnit, draws, boxDirection}, units);

  if (OrderType == TargetOrderType::Distance) {
    std::ranges::stable_sort(units, {}, [&](const UnitObject* unit) {
      const float distance = Distance(actor.Position, unit->Position);
      // Negating the key, rather than reversing the result, keeps ties in their earlier order:
      // distances 3, 5, 5 sort as -5, -5, -3.
      return Descending ? -distance : distance;
    });
  }
  return units;
}

UnitList FindAimedTargets(const std::optional<TargetDescription>& description, UnitObject& actor, Vec3 position,
                          std::optional<Vec3> boxDirection) {
  return description ? description->GetTargets(actor, position, true, TargetDraws::Local, boxDirection) : UnitList{};
}

bool TargetDescription::HasAnyTarget(UnitObject& actor, UnitList& scratch) const {
  scratch.clear();
  // Fields left out take their defaults, so a random filter draws locally here and the shared
  // sequence does not move.
  Select(*this, {.Actor = actor}, scratch);
  const bool hasAny = !scratch.empty();
  scratch.clear();
  return hasAny;
}

void TargetDescription::ApplyFilters(const TargetQuery& query, UnitList& units) const {
  const bool seeksEnemies = HasFlag(GetTargetSideTypeFlag(Side, query.Actor), TargetSideTypeFlag::Enemy);
  // The side is taken after confusion, so a confused actor that asks for allies has hidden units
  // dropped too.
  if (seeksEnemies && !query.IncludeEnemyHiddenUnit) DropHidden(query.Actor, units);

  for (const auto& filter : Filters) {
    // Only false stops the loop. A filter that empties the list but returns true lets the next one
    // run, and TargetFilterActor can then still put the actor in.
    if (!filter->Filter(query, units)) return units.clear();
  }
}

TargetSideTypeFlag GetTargetSideTypeFlag(TargetSideTypeFlag side, const UnitObject& actor) {
  if (!actor.CcState().IsConfused) return side;
  // Anything but plain Ally becomes Ally, so a confused actor asking for both sides gets allies
  // alone.
  return side == TargetSideTypeFlag::Ally ? TargetSideTypeFlag::Enemy : TargetSideTypeFlag::Ally;
}

UnitObjectTypeFlag GetTargetObjectTypeFlag(UnitObjectTypeFlag kinds, const UnitObject& actor) {
  // A taunt goes before a siege and ignores the requested kinds. Without a current target it
  // changes nothing.
  if (actor.IsTaunted() && actor.CurrentTarget) {
    // The cast needs each unit type to have the same value as its flag.
    return static_cast<UnitObjectTypeFlag>(actor.CurrentTarget->UnitObjectType);
  }
  return actor.CcState().IsSiege ? kinds & UnitObjectTypeFlag::SiegeTargetable : kinds;
}

}  // namespace velmor
