#pragma once

#include "battle/simulation/units/unit_types.h"

namespace velmor {

// What stands on the field and is in the way. A unit is listed from its spawn until it dies.
class FieldObjects {
 public:
  UnitList UnitObjects;

  void Add(UnitObject& unit) { UnitObjects.push_back(&unit); }
  void Remove(const UnitObject& unit) { std::erase(UnitObjects, &unit); }
  void OnBattleFinished() { UnitObjects.clear(); }
};

}  // namespace velmor
