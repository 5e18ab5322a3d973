/*
 * Stores units in numbered slots and finds them by id through a map from id to slot. Removal
 * empties a slot without closing the gap, so the indices held in the map stay valid.
 */
#include "battle/simulation/units/unit_registry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/simulation/units/unit_object.h"

namespace velmor {

void UnitRegistry::Add(UnitObject& unit) {
  // Thrown before anything is changed, so the registry stays intact.
  if (ContainUnit(unit.Id)) throw std::logic_error(fmt::format("Unit id {} is already on the field.", unit.Id));
  // A new slot is first listed as free, so the lines below serve both cases.
  if (_freeSlots.empty()) {
    _freeSlots.push_back(_slots.size());
    _slots.push_back(nullptr);
  }
  _slots[_freeSlots.back()] = &unit;
  _slotById[unit.Id] = _freeSlots.back();
  _freeSlots.pop_back();
}

void UnitRegistry::Remove(const UnitObject& unit) {
  const auto entry = _slotById.extract(unit.Id);
  // Removing a unit twice is harmless: without an entry its slot is not freed again.
  if (!entry) return;
  _slots[entry.mapped()] = nullptr;
  _freeSlots.push_back(entry.mapped());
}

UnitObject* UnitRegistry::FindUnit(int id) const {
  const auto entry = _slotById.find(id);
  return entry == _slotById.end() ? nullptr : _slots[entry->second];
}

UnitList UnitRegistry::FindUnits(std::span<const int> ids) const {
  UnitList found;
  // The result follows the order of the ids, repeats included.
  for (int id : ids) {
    if (UnitObject* unit = FindUnit(id)) found.push_back(unit);
  }
  return found;
}

UnitList UnitRegistry::FindAliveUnits(TeamSide side, UnitObjectTypeFlag kinds) const {
  UnitList found;
  for (UnitObject* unit : All()) {
    if (unit->TeamSide == side && !unit->IsDeadOrDespawned() && IsBelongTo(unit->UnitObjectType, kinds)) {
      found.push_back(unit);
    }
  }
  return found;
}

}  // namespace velmor
