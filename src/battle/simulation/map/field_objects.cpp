#include "battle/simulation/map/field_objects.h"

#include "battle/simulation/units/unit_object.h"

namespace velmor {

void FieldObjects::OnBattleFinished() {
  UnitObjects.clear();
  _obstacles = {};
}

std::vector<EnvironmentObject> FieldObjects::BuildingColliders() const {
  std::vector<EnvironmentObject> footprints;
  for (const UnitObject* unit : UnitObjects) {
    if (!IsSiegeTargetable(unit->UnitObjectType)) continue;
    footprints.push_back(
        {EnvironmentObject::Kind::Building, unit->Position, {unit->Radius * 2, unit->Height, unit->Radius * 2}});
  }
  return footprints;
}

const EnvironmentObject* FieldObjects::GetColliderContainingPoint(Vec3 position, const UnitObject& actor) const {
  const EnvironmentObject* way = actor.IsIgnoreWayColliderUnit ? nullptr : Find(EnvironmentObject::Kind::Way, position);
  return way ? way : Find(EnvironmentObject::Kind::Boundary, position);
}

const EnvironmentObject* FieldObjects::Find(EnvironmentObject::Kind kind, Vec3 position) const {
  for (const EnvironmentObject& obstacle : _obstacles) {
    if (obstacle.Type == kind && obstacle.IsCollision(position)) return &obstacle;
  }
  return nullptr;
}

}  // namespace velmor
