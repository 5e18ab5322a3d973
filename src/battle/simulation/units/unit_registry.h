#pragma once

#include <ranges>
#include <span>
#include <unordered_map>
#include <vector>

#include "battle/simulation/units/unit_types.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"

namespace velmor {

// The units on the field by id, from their spawn to their despawn. A new unit takes the slot that was freed last, or
// else a new one at the end. That order settles every tie between units, and is the same on all clients.
class UnitRegistry {
 public:
  void Add(UnitObject& unit);
  void Remove(const UnitObject& unit);

  UnitObject* FindUnit(int id) const;
  bool ContainUnit(int id) const { return FindUnit(id) != nullptr; }
  // Leaves out the ids that are not on the field.
  UnitList FindUnits(std::span<const int> ids) const;
  UnitList FindAliveUnits(TeamSide side, UnitObjectTypeFlag kinds = UnitObjectTypeFlag::All) const;

  // Dying units and the teams' own included. Nothing may spawn during the walk.
  auto All() const {
    return _slots | std::views::filter([](const UnitObject* unit) { return unit != nullptr; });
  }

  // Unlike `All`, this lets the action spawn and despawn units.
  template <class Action>
  void ForEach(Action action) const {
    for (size_t slot = 0; slot < _slots.size(); ++slot) {
      if (_slots[slot]) action(*_slots[slot]);
    }
  }

 private:
  UnitList _slots;
  std::vector<size_t> _freeSlots;
  std::unordered_map<int, size_t> _slotById;
};

}  // namespace velmor
