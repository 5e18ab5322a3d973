#pragma once

#include "battle/simulation/units/unit_types.h"

namespace velmor {

struct BehaviourDescDamage;
struct SkillArgument;

// Carries a hit or a heal through to the unit's `Hp`. Every client works out the damage and shows it, but only the
// master turns it into a change of hit points, and reports the death when they run out.
class UnitHealth {
 public:
  explicit UnitHealth(UnitObject& unit) : _unit(unit) {}

  void OnDamage(const BehaviourDescDamage& damage, const SkillArgument& argument);
  // The one way to hurt or heal a unit. `sourceId` is `kNoId` when nobody is to be credited.
  void UpdateHp(int diffHp, int sourceId, int sourceSpellCardId, HpTextUpdateType textType);
  void Heal(int amount) { UpdateHp(amount, kNoId, 0, HpTextUpdateType::Heal); }
  // Applies what the master has decided.
  void OnSyncUpdateHp(int diffHp, int sourceId, int sourceSpellCardId);

  // Both bounds are shares of the maximum plus the shield.
  bool CheckHpInRange(float minHp, float maxHp) const;
  int MaxHp() const;
  float HpRatio() const;

 private:
  bool IsCriticalHit(const BehaviourDescDamage& damage, const SkillArgument& argument) const;
  void Drain(const BehaviourDescDamage& damage, const SkillArgument& argument, int dealt);

  UnitObject& _unit;
};

}  // namespace velmor
