/*
 * Works out the damage of one hit as a whole number. A base, a status part and a share of the
 * target's hit points are added up, scaled by the critical rate and the stacks, and only then
 * divided by the matching resistance. The sum stays a float until the last step, so rounding down
 * happens once.
 */
#include "battle/skills/descriptions/damage_description.h"

#include "battle/simulation/units/unit_object.h"

namespace velmor {
namespace {

float HitPointsOf(const UnitObject& target, DamagePercentType type) {
  const float maximum = target.GetStatusValue(StatusType::MaxHp);
  const auto current = static_cast<float>(target.Hp);
  switch (type) {
    case DamagePercentType::DamagePercentOfMaxHp:
      return maximum;
    case DamagePercentType::DamagePercentOfCurrentHp:
      return current;
    case DamagePercentType::DamagePercentOfLostHp:
      return maximum - current;
    default:
      return 0;
  }
}

// At 0 the damage stays whole, and 100 halves it: 300 / ((100 + 100) / 100) = 150.
float Mitigate(float damage, float resistance) { return damage / ((resistance + 100) / 100); }

}  // namespace

VELMOR_FIELDS(DamageDescription, DamageType, BaseDamage, DamagePercentType, BaseDamagePercent, StatusFactors);

int DamageDescription::CalculateDamage(const UnitObject& actor, const UnitObject& target, bool isCriticalHit,
                                       std::optional<float> statusDataOnBuffActionTime,
                                       int buffActionMultiplier) const {
  const float fromStatus = statusDataOnBuffActionTime ? *statusDataOnBuffActionTime
                                                      : actor.CalculateStatusDataWithStatusFactors(0, StatusFactors);
  float damage = static_cast<float>(BaseDamage) + fromStatus;
  // Added before the factors below, so they scale it too: a base of 50 and 0.1 of 1000 hit points
  // make 150.
  if (BaseDamagePercent > 0) damage += BaseDamagePercent * HitPointsOf(target, DamagePercentType);
  if (isCriticalHit) damage *= StatusRule::CriticalDamageIncreasingRate;
  if (statusDataOnBuffActionTime) damage *= static_cast<float>(buffActionMultiplier);

  // `Fixed` matches neither test and passes in full.
  if (DamageType == DamageType::Physical) damage = Mitigate(damage, target.GetStatusValue(StatusType::Armor));
  if (DamageType == DamageType::Magical) damage = Mitigate(damage, target.GetStatusValue(StatusType::MagicResistance));
  return FloorToInt(damage);
}

}  // namespace velmor
