/*
 * Lists what is on the field and finds the collider at a point. The lists hold plain pointers, so
 * a unit or box must outlive its entry. A box is filed by its Type and looked up by it again on
 * removal, so the Type must not change in between.
 */
#include "battle/simulation/map/field_objects.h"

#include <algorithm>

#include "battle/simulation/units/unit_object.h"

namespace velmor {
namespace {

// Does nothing if the item is not listed; otherwise the rest keep their order.
template <class List, class Item>
void EraseFirst(List& list, const Item& item) {
  if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
}

const EnvironmentObject* FindContaining(const FieldObjects::Colliders& colliders, Vec3 position, bool isEnabledOnly) {
  for (const EnvironmentObject* collider : colliders) {
    if ((collider->Enable || !isEnabledOnly) && collider->IsCollision(position)) return collider;
  }
  return nullptr;
}

}  // namespace

FieldObjects::FieldObjects(std::span<const EnvironmentObject> mapObstacles) {
  UnitObjects.reserve(20);
  BoundaryColliders.reserve(4);
  WayColliders.reserve(3);
  // The address of each element is kept, so the caller's array must neither move nor go away
  // during the battle.
  for (const EnvironmentObject& obstacle : mapObstacles) Add(obstacle);
}

void FieldObjects::Remove(const UnitObject& unit) { EraseFirst(UnitObjects, &unit); }

void FieldObjects::Remove(const EnvironmentObject& collider) { EraseFirst(CollidersOf(collider.Type), &collider); }

void FieldObjects::OnBattleFinished() {
  UnitObjects.clear();
  BoundaryColliders.clear();
  WayColliders.clear();
  BuildingColliders.clear();
}

const EnvironmentObject* FieldObjects::GetColliderContainingPoint(Vec3 position, const UnitObject& actor) const {
  const EnvironmentObject* way = actor.IsIgnoreWayColliderUnit ? nullptr : FindContaining(WayColliders, position, true);
  // Boundaries count even when not enabled. Buildings are not searched at all.
  return way ? way : FindContaining(BoundaryColliders, position, false);
}

FieldObjects::Colliders& FieldObjects::CollidersOf(EnvironmentObject::Kind kind) {
  // In the order of the kinds.
  static constexpr Colliders FieldObjects::* kLists[] = {&FieldObjects::BoundaryColliders, &FieldObjects::WayColliders,
                                                         &FieldObjects::BuildingColliders};
  // The kind is the index, so a Type outside the enum would read past the array. For the map's own
  // boxes, MapDescription::Parse rules that out.
  return this->*kLists[static_cast<size_t>(kind)];
}

}  // namespace velmor
