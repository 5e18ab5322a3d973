#pragma once

#include <span>
#include <vector>

#include "battle/simulation/map/environment_object.h"
#include "battle/simulation/units/unit_types.h"

namespace velmor {

// What stands on the field and is in the way: the map's obstacles, and every unit from its spawn until it dies.
class FieldObjects {
 public:
  explicit FieldObjects(std::span<const EnvironmentObject> obstacles) : _obstacles(obstacles) {}

  UnitList UnitObjects;

  void Add(UnitObject& unit) { UnitObjects.push_back(&unit); }
  void Remove(const UnitObject& unit) { std::erase(UnitObjects, &unit); }
  void OnBattleFinished();

  // The footprints of the structures that are standing.
  std::vector<EnvironmentObject> BuildingColliders() const;
  // An obstacle in the lane, unless the unit passes through those; otherwise a boundary, or null.
  const EnvironmentObject* GetColliderContainingPoint(Vec3 position, const UnitObject& actor) const;

 private:
  const EnvironmentObject* Find(EnvironmentObject::Kind kind, Vec3 position) const;

  std::span<const EnvironmentObject> _obstacles;
};

}  // namespace velmor
