// A unit's figures, as the card dialogs list them.
#pragma once

#include "engine/canvas/graphics/label.h"
#include "engine/scene/component.h"

namespace velmor {

// Groups the labels for a unit's figures so that several dialogs can fill them alike from a unit
// and a level. The growing figures form a part of their own, which the upgrade dialog uses alone
// and StatusBlockAccessor contains.
struct Unit;

// The three that an upgrade raises.
struct GrowingStatusAccessor {
  Ref<Label> Hp_Value, PhysicalDamage_Value, AbilityPower_Value;
  // What one more level adds to the value of the same name.
  Ref<Label> Hp_UpgradeValue, PhysicalDamage_UpgradeValue, AbilityPower_UpgradeValue;
  VELMOR_ACCESSOR(GrowingStatusAccessor, Hp_Value, PhysicalDamage_Value, AbilityPower_Value, Hp_UpgradeValue,
                  PhysicalDamage_UpgradeValue, AbilityPower_UpgradeValue)

  void ShowValues(const Unit& unit, int level, bool truncate) const;
  // With areShown false the increments are hidden, which also clears away those of an earlier
  // call.
  void ShowIncrements(const Unit& unit, bool areShown) const;
};

struct StatusBlockAccessor {
  GrowingStatusAccessor Growing;
  Ref<Label> Critical_Value, AttackSpeed_Value, AttackRange_Value, Armor_Value, Resistance_Value;
  // Summoners stand still.
  OptionalRef<Label> MoveSpeed_Value;
  VELMOR_ACCESSOR(StatusBlockAccessor, Growing, Critical_Value, AttackSpeed_Value, AttackRange_Value, Armor_Value,
                  Resistance_Value, MoveSpeed_Value)

  void Show(const Unit& unit, int level, bool showIncrements = false) const;
};

}  // namespace velmor
