/*
 * Picks units out of a list by giving each a score and keeping the lowest, or by random removal.
 * The filters call these, and nearly all the picks go through PickLowest, which drops infinite
 * scores.
 */
#include "battle/skills/targeting/targeting_helper.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "core/math/geometry.h"

namespace velmor::TargetingHelper {
namespace {

// An untargetable unit scores infinity, which is never below the starting value, so it cannot win.
template <class Score>
UnitObject* PickLowestTargetable(const UnitList& units, Score score) {
  return PickLowest(units, [&](const UnitObject& unit) { return unit.IsTargetable() ? score(unit) : INFINITY; });
}

}  // namespace

void SelectTargetables(UnitList& units) {
  std::erase_if(units, [](const UnitObject* unit) { return !unit->IsTargetable(); });
}

void KeepRandomTargets(UnitList& units, int pickCount, TargetDraws draws) {
  SelectTargetables(units);
  // Five units and a count of 2 take three draws, over 5, 4 and 3 units. A list already short
  // enough takes none.
  while (std::ssize(units) > std::max(pickCount, 0)) {
    GameController& battle = units.front()->Battle();
    BattleRandom& random = draws == TargetDraws::Shared ? battle.Random : battle.LocalRandom;
    units.erase(units.begin() + random.NextIndex(static_cast<int>(units.size())));
  }
}

UnitObject* GetLowestExpTarget(const UnitList& units) {
  // On an empty list min_element returns the end, which must not be dereferenced.
  return units.empty() ? nullptr : *std::ranges::min_element(units, {}, &UnitObject::Exp);
}

UnitObject* GetLowestHpTarget(const UnitList& units) {
  return PickLowestTargetable(units, [](const UnitObject& unit) { return static_cast<float>(unit.Hp); });
}

UnitObject* GetLowestHpRatioTarget(const UnitList& units) {
  return PickLowestTargetable(units, [](const UnitObject& unit) {
    return static_cast<float>(unit.Hp) / unit.GetStatusValue(StatusType::MaxHp);
  });
}

UnitObject* GetClosestTargetToPosition(const UnitList& units, Vec3 position) {
  return PickLowestTargetable(
      units, [&](const UnitObject& unit) { return EngineUtility::GetDistance(position, unit.Position); });
}

UnitObject* GetFarthestTargetToPosition(const UnitList& units, Vec3 position) {
  // Negated distances make the farthest lowest: 3 and 8 become -3 and -8.
  return PickLowestTargetable(
      units, [&](const UnitObject& unit) { return -EngineUtility::GetDistance(position, unit.Position); });
}

}  // namespace velmor::TargetingHelper
