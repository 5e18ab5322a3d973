#pragma once

#include <span>
#include <vector>

#include "battle/simulation/map/environment_object.h"
#include "battle/simulation/units/unit_types.h"

namespace velmor {

// What stands on the field in the running battle: every unit from its spawn until it dies or leaves, and every box that
// is in the way, by kind. The map's own boxes stand for the whole battle; a structure's footprint from its spawn until
// it leaves, no longer enabled once it has fallen. Adding an entry twice lists it twice.
class FieldObjects {
 public:
  using Colliders = std::vector<const EnvironmentObject*>;

  explicit FieldObjects(std::span<const EnvironmentObject> mapObstacles);

  UnitList UnitObjects;
  Colliders BoundaryColliders;
  Colliders WayColliders;
  Colliders BuildingColliders;

  void Add(UnitObject& unit) { UnitObjects.push_back(&unit); }
  // Each of these takes out the first entry only.
  void Remove(const UnitObject& unit);
  void Add(const EnvironmentObject& collider) { CollidersOf(collider.Type).push_back(&collider); }
  void Remove(const EnvironmentObject& collider);
  void OnBattleFinished();

  // An enabled obstacle in the lane, unless the unit passes through those; otherwise a boundary, or null.
  const EnvironmentObject* GetColliderContainingPoint(Vec3 position, const UnitObject& actor) const;

 private:
  Colliders& CollidersOf(EnvironmentObject::Kind kind);
};

}  // namespace velmor
