#pragma once

#include "core/records/record.h"
#include "data/enums/units.h"

namespace velmor {

// Either a change to one status, or a factor: that much of the caster's status is added to some number.
struct StatusData {
  StatusType Type{};
  float Value = 0;
  // The change is a fraction of the status, 0.1 for ten per cent. Factors ignore it.
  bool IsRate = false;
  VELMOR_RECORD(StatusData);
};

// The fixed limits of the status formulas.
namespace StatusRule {
constexpr float CriticalDamageIncreasingRate = 2;
constexpr float MinimumArmor = -99;
constexpr float MinimumMagicResistance = -99;
constexpr float MinimumAttackSpeed = 0.1f;
constexpr float MaximumAttackSpeed = 2.5f;
constexpr float MinimumAttackSpeedMultiplier = 0.1f;
constexpr float MaximumAttackSpeedMultiplier = 5;
constexpr float MinimumMoveSpeedMultiplier = 0.1f;
constexpr float MaximumMoveSpeedMultiplier = 5;
constexpr float MaximumSpellCooldownReduction = 0.4f;
constexpr float MaximumManaRegenerationSpeed = 3;
}  // namespace StatusRule

}  // namespace velmor
