#pragma once

#include "battle/simulation/units/unit_types.h"
#include "battle/skills/targeting/target_description.h"
#include "core/math/vector.h"

// Picks from a list of units. All but the experience pick pass over units that cannot be targeted. Distances are on the
// ground, of equals the first wins, and nobody to pick gives null.
namespace velmor::TargetingHelper {

void SelectTargetables(UnitList& units);

// Takes random units out until `pickCount` are left, with one draw for each.
void KeepRandomTargets(UnitList& units, int pickCount, TargetDraws draws);

UnitObject* GetLowestExpTarget(const UnitList& units);
UnitObject* GetLowestHpTarget(const UnitList& units);
UnitObject* GetLowestHpRatioTarget(const UnitList& units);
UnitObject* GetClosestTargetToPosition(const UnitList& units, Vec3 position);
UnitObject* GetFarthestTargetToPosition(const UnitList& units, Vec3 position);

// The first unit with the smallest score. A score that is infinite or not a number rules its unit out.
template <class Score>
UnitObject* PickLowest(const UnitList& units, Score score) {
  UnitObject* best = nullptr;
  float lowest = INFINITY;
  for (UnitObject* unit : units) {
    if (const float value = score(*unit); value < lowest) {
      best = unit;
      lowest = value;
    }
  }
  return best;
}

}  // namespace velmor::TargetingHelper
