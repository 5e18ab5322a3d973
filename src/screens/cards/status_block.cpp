/*
 * Computes a unit's figures for a level and writes them into the labels, keeping nothing between
 * calls. StatusBlockAccessor::Show leaves the three growing figures to Growing and formats the
 * others itself.
 */
#include "screens/cards/status_block.h"

#include <cmath>

#include "battle/skills/status/status_system.h"
#include "core/locale/nls.h"
#include "core/text/utf.h"
#include "data/rows/unit.h"

namespace velmor {

void GrowingStatusAccessor::ShowValues(const Unit& unit, int level, bool truncate) const {
  const auto show = [&](Label& label, StatusType type) {
    // With truncate, 123.7 is shown as 123; the upgrade dialog leaves it off and keeps the
    // fraction beside the increment.
    const float value = GetUnitStatus(unit, type, level);
    label.Text = Format("{0}", truncate ? std::trunc(value) : value);
  };
  show(*Hp_Value, StatusType::MaxHp);
  show(*PhysicalDamage_Value, StatusType::PhysicalDamage);
  show(*AbilityPower_Value, StatusType::AbilityPower);
}

void GrowingStatusAccessor::ShowIncrements(const Unit& unit, bool areShown) const {
  const auto show = [&](Label& label, StatusType type) {
    // The gain per level does not depend on the current level. The text is written even when the
    // label is then hidden.
    label.Text = Format("+{0}", GetUnitStatusPerLevel(unit, type));
    label.SetActive(areShown);
  };
  show(*Hp_UpgradeValue, StatusType::MaxHp);
  show(*PhysicalDamage_UpgradeValue, StatusType::PhysicalDamage);
  show(*AbilityPower_UpgradeValue, StatusType::AbilityPower);
}

void StatusBlockAccessor::Show(const Unit& unit, int level, bool showIncrements) const {
  const auto status = [&](StatusType type) { return GetUnitStatus(unit, type, level); };
  const std::string second = ToLower(Nls::Str("초(Sec)"));
  Growing.ShowValues(unit, level, true);
  Growing.ShowIncrements(unit, showIncrements);
  // The chance is a fraction: 0.25 is shown as 25 percent.
  Critical_Value->Text = Format("{0:P0}", status(StatusType::CriticalChance));
  AttackSpeed_Value->Text = Format("{0:F2}/{1}", status(StatusType::AttackSpeed), second);
  AttackRange_Value->Text = Format("{0:F1}", status(StatusType::AttackRange));
  // The cast cuts the fraction off rather than rounding: 30.9 becomes 30.
  Armor_Value->Text = Format("{0}", static_cast<int>(status(StatusType::Armor)));
  Resistance_Value->Text = Format("{0}", static_cast<int>(status(StatusType::MagicResistance)));
  // The label is optional, and a dialog without it skips the figure.
  if (MoveSpeed_Value) MoveSpeed_Value->Text = Format("{0:F2}m/{1}", status(StatusType::MoveSpeed), second);
}

}  // namespace velmor
