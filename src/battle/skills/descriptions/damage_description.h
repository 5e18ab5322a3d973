#pragma once

#include <optional>
#include <vector>

#include "battle/simulation/units/unit_types.h"
#include "battle/skills/descriptions/skill_enums.h"
#include "battle/skills/status/status_data.h"

namespace velmor {

// The numbers of one hit and the formula that combines them: a base, the caster's statuses and a share of the target's
// hit points, divided by the armour or resistance that the type meets.
struct DamageDescription {
  velmor::DamageType DamageType{};
  int BaseDamage = 0;
  velmor::DamagePercentType DamagePercentType{};
  // A fraction: 0.1 is ten per cent.
  float BaseDamagePercent = 0;
  std::vector<StatusData> StatusFactors;

  // A buff's action passes the value it took from the caster. That replaces `StatusFactors`, and the stacks multiply.
  int CalculateDamage(const UnitObject& actor, const UnitObject& target, bool isCriticalHit,
                      std::optional<float> statusDataOnBuffActionTime, int buffActionMultiplier) const;
  VELMOR_RECORD(DamageDescription);
};

}  // namespace velmor
