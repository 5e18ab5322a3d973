/*
 * Turns a hit into an amount, shows it on every client and lets the master alone start the change
 * of `Hp`. `OnDamage` settles the critical, scales the base damage and passes a negative amount to
 * `UpdateHp`, which shows the number and then, on the master, applies the change at once or sends
 * it as a command. `OnSyncUpdateHp` applies the shield, the cap and the floor, and has the death
 * reported. Drained life comes back to the actor the same way, as a positive amount after a delay.
 */
#include "battle/simulation/units/parts/unit_health.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/skill_argument.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/status/crowd_control_system.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// A critical default attack gets past the second test and is shown like a critical skill hit of
// its damage type. Whatever is neither physical nor fixed ends up as magical.
HpTextUpdateType TextTypeOf(const BehaviourDescDamage& damage, bool isCritical, bool isDefaultAttack) {
  using enum HpTextUpdateType;
  if (damage.DontShowDamageText || !damage.DamageDescription) return None;
  const DamageType type = damage.DamageDescription->DamageType;
  if (isDefaultAttack && !isCritical) return type == DamageType::Magical ? MagicalSkillHit : DefaultHit;
  if (type == DamageType::Physical) return isCritical ? CriticalPhysicalSkillHit : PhysicalSkillHit;
  if (type == DamageType::Fixed) return isCritical ? CriticalFixedSkillHit : FixedSkillHit;
  return isCritical ? CriticalMagicalSkillHit : MagicalSkillHit;
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessDrain(UnitObject& source, int amount, int spellCardId, float delaySeconds) {
  // The source may die and be spawned again during the wait. `OnSpawn` raises `Life`, so a drain
  // begun in one life never heals the next.
  const int life = source.Life;
  co_await source.Battle().WaitSeconds(delaySeconds);
  if (source.Life == life) source.Health.UpdateHp(amount, kNoId, spellCardId, HpTextUpdateType::Heal);
}

}  // namespace

void UnitHealth::OnDamage(const BehaviourDescDamage& damage, const SkillArgument& argument) {
  if (!_unit.IsTargetable()) return;
  UnitObject& actor = *argument.Actor;
  const bool isDefaultAttack = argument.SkillActionType == SkillActionType::Default;
  if (isDefaultAttack) {
    actor.BuffSystem->OnDefaultAttack(_unit, false);
    _unit.BuffSystem->OnDefaultAttack(actor, true);
    if (_unit.Battle().Context.IsMaster())
      _unit.Decider.TryExecutePassiveAction(TriggerEventType::DamageByDefaultAttack);
  }
  // Stands after the default attack hooks, so an invincible unit still sets those off, yet shows
  // no number and stays asleep.
  if (_unit.CcState().IsInvincible) return;

  const bool isCritical = IsCriticalHit(damage, argument);
  const int base = damage.CalculateDamage(actor, _unit, isCritical, argument.StatusDataOnBuffActionTime,
                                          argument.BuffActionMultiplier);
  // Only the final product becomes an int: a base of 200, a power rate of 0.5 and a spell power of
  // 1.5 give 150.
  const int dealt =
      ToInt(GetSpellPower(actor, argument.SkillActionType) * (static_cast<float>(base) * argument.PowerRate));
  if (dealt > 0) {
    UpdateHp(-dealt, actor.Id, argument.SpellCardId, TextTypeOf(damage, isCritical, isDefaultAttack));
    // Offline the master has already applied the change when `UpdateHp` returns, so the unit may
    // have no hit points left from here on.
    _unit.BuffSystem->StackDownWithStackDownType(BuffStackDownType::PerDamage);
    if (damage.DrainHpPercentage > 0) Drain(damage, argument, dealt);
  }
  // Any blow wakes a sleeper, even one that did no harm.
  _unit.CrowdControlSystem->Remove(CrowdControlType::Sleep);
  // Asked a second time so that `OnHurt` runs once the sleep is gone.
  if (dealt > 0) {
    _unit.OnHurt();
    _unit.Look.FlashHit();
  }
}

bool UnitHealth::IsCriticalHit(const BehaviourDescDamage& damage, const SkillArgument& argument) const {
  if (damage.CheckForceCriticalCrowdControlState && _unit.CcState().IsForceCritical) return true;
  if (argument.SkillActionType != SkillActionType::Default && !damage.UseCriticalChance) return false;
  // Each call that gets this far moves the battle's `CriticalRandom` on, so one draw more or less
  // shifts later results.
  return static_cast<double>(argument.Actor->GetStatusValue(StatusType::CriticalChance)) >
         _unit.Battle().CriticalRandom.NextSample();
}

void UnitHealth::Drain(const BehaviourDescDamage& damage, const SkillArgument& argument, int dealt) {
  GameController& battle = _unit.Battle();
  // The delay is the flight of the effect.
  const bool isShown = GameRule::Data().UseEffects;
  if (isShown) battle.View.ShowDrain(_unit, *argument.Actor);
  // Taken from the damage dealt, not from the `Hp` lost, so what a shield absorbs counts too: 200
  // dealt at 0.25 drains 50.
  const int amount = ToInt(static_cast<float>(dealt) * damage.DrainHpPercentage);
  battle.Tasks.Start(
      ProcessDrain(*argument.Actor, amount, argument.SpellCardId, isShown ? damage.DrainHpDelaySeconds : 0));
}

void UnitHealth::UpdateHp(int diffHp, int sourceId, int sourceSpellCardId, HpTextUpdateType textType) {
  if (diffHp == 0 || _unit.IsDeadOrDespawned() || _unit.UnitObjectType == UnitObjectType::Team) return;
  // Comes before the master check, as the other clients go no further than the text.
  _unit.Look.ShowHpChangeText(diffHp, textType);
  GameController& battle = _unit.Battle();
  // With `Hp` and shield both used up the unit waits for its death to arrive, and takes no further
  // change.
  if ((_unit.Hp <= 0 && _unit.ShieldHp() <= 0) || !battle.Context.IsMaster()) return;
  if (battle.Channel.IsOffline() || IsDoNotSyncUpdateHp(battle.Context.GameMode)) {
    OnSyncUpdateHp(diffHp, sourceId, sourceSpellCardId);
  } else {
    battle.Commands.SyncUpdateHp(_unit.Id, sourceId, sourceSpellCardId, diffHp);
  }
}

void UnitHealth::OnSyncUpdateHp(int diffHp, int sourceId, int sourceSpellCardId) {
  // Keeps a late heal from reviving a unit whose death has been sent but has not arrived.
  if (_unit.Hp < 1) return;
  const int rest = _unit.BuffSystem->TryUsingShieldHp(diffHp);
  // Added in 64 bits, as a very large heal could overflow an int.
  const int64_t wanted = int64_t{_unit.Hp} + rest;
  const float capped = std::min(static_cast<float>(wanted), _unit.GetStatusValue(StatusType::MaxHp));
  // The floor comes after the cap. With `Hp` 30 and a rest of -50 the result is 0, or 1 for an
  // immortal unit.
  _unit.Hp = ToInt(std::max(capped, _unit.CcState().IsImmortal ? 1.0f : 0.0f));
  _unit.Look.RefreshHpUi();

  GameController& battle = _unit.Battle();
  if (_unit.Hp < 1 && battle.Context.IsMaster()) {
    UnitObject* killer = battle.Units.FindUnit(sourceId);
    // The killer's passive is tried before the death is sent, and only if damage got past the
    // shield.
    if (killer && rest < 0) killer->Decider.TryExecutePassiveAction(TriggerEventType::KillTarget);
    battle.Commands.SyncDeadUnitObject(_unit.Id, sourceId, sourceSpellCardId);
  }
  _unit.OnHpChanged();
}

bool UnitHealth::CheckHpInRange(float minHp, float maxHp) const {
  // The shield enlarges the whole but not the share: `Hp` 500 of 1000 with a shield of 250 gives
  // 0.4, and both bounds are inclusive.
  const float full = _unit.GetStatusValue(StatusType::MaxHp) + static_cast<float>(_unit.ShieldHp());
  const float ratio = static_cast<float>(_unit.Hp) / full;
  return minHp <= ratio && ratio <= maxHp;
}

int UnitHealth::MaxHp() const { return ToInt(_unit.GetStatusValue(StatusType::MaxHp)); }

float UnitHealth::HpRatio() const { return static_cast<float>(_unit.Hp) / _unit.GetStatusValue(StatusType::MaxHp); }

}  // namespace velmor
