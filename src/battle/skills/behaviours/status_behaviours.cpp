/*
 * Applies the lasting and immediate effects of a skill to units: damage, healing, buffs, debuffs,
 * crowd control, death and despawning. Each function walks the targets in the argument and leaves
 * the change itself to the unit's Health or Conditions, or to the unit. Healing and sacrifice
 * compute their amounts here and share one path into Health, which credits the actor and the spell
 * card. Crowd control rewrites the argument as it goes, because direction and actor are handed on
 * through it.
 */
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/behaviour_kinds.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("ActionBehaviour");

float MaxHpOf(const UnitObject& unit) { return unit.GetStatusValue(StatusType::MaxHp); }

void ChangeHp(UnitObject& unit, int amount, const SkillArgument& argument, HpTextUpdateType text) {
  unit.Health.UpdateHp(amount, argument.Actor->Id, argument.SpellCardId, text);
}

void Heal(const BehaviourDescRecover& recover, const SkillArgument& argument) {
  const UnitObject& actor = *argument.Actor;
  // A value captured for a buff action replaces the actor's current status and is multiplied: 100
  // captured, a base of 20 and a multiplier of 3 give 360. Without one, the status factors and the
  // base are simply added.
  const float base = argument.StatusDataOnBuffActionTime
                         ? (*argument.StatusDataOnBuffActionTime + recover.HealBaseValue) *
                               static_cast<float>(argument.BuffActionMultiplier)
                         : actor.CalculateStatusDataWithStatusFactors(0, recover.StatusFactors) + recover.HealBaseValue;
  // A total of zero or less ends the heal, so it can never take health away.
  if (base <= 0) return;

  const float power = GetSpellPower(actor, argument.SkillActionType);
  for (UnitObject* target : argument.Targets) {
    // For a percent heal the base is a fraction of each target's own maximum: 0.1 heals a unit
    // with 500 by 50, before power and rate.
    const float scale = recover.HealType == HealType::Percent ? MaxHpOf(*target) : 1;
    ChangeHp(*target, ToInt(power * (base * scale * argument.PowerRate)), argument, HpTextUpdateType::Heal);
  }
}

Vec3 GetPushDirection(CcDirectionType type, const SkillArgument& argument, const UnitObject& target) {
  switch (type) {
    case CcDirectionType::Actor:
      return argument.Actor->Facing;
    case CcDirectionType::TargetTeamForward:
      return target.TeamForward;
    case CcDirectionType::TargetTeamBackward:
      return -target.TeamForward;
    case CcDirectionType::TargetTeamOrBackWard:
      return (argument.Position.x > target.Position.x ? target.TeamForward : -target.TeamForward) *
             argument.Actor->TeamForward;
    case CcDirectionType::ToOtherLine:
      // The sign of z tells the line, and a target at exactly 0 counts as being on the positive
      // side.
      return target.Position.z >= 0 ? -kForward : kForward;
    case CcDirectionType::UserInput:
      // The position itself, as seen from the middle of the map. The other client does the same.
      return Normalized(argument.Position);
    default:
      return argument.Direction;
  }
}

Vec3 GetCrowdControlDirection(const CrowdControlDescription& control, const SkillArgument& argument,
                              const UnitObject& target) {
  if (const auto* grab = dynamic_cast<const CrowdControlDescGrabAirborne*>(&control)) {
    const bool toPosition = grab->Target == CrowdControlDescGrabAirborne::GrabTarget::Position;
    // Not normalized, so the vector also carries the distance: a target at x = 8 grabbed to x = 3
    // gets -5 along x.
    return (toPosition ? argument.Position : argument.Actor->Position) - target.Position;
  }
  const auto* push = dynamic_cast<const CrowdControlDescForceMove*>(&control);
  return push ? GetPushDirection(push->MoveDirectionType, argument, target) : argument.Direction;
}

// Here the roles are swapped: the skill's target is the crowd control's actor, at whom its bearers aim.
void Aim(const BehaviourDescCrowdControl& behaviour, const CrowdControlDescAiming& aiming, SkillArgument& argument) {
  // Relies on the caller having checked that there are targets.
  UnitObject& aimedAt = *argument.FirstTarget();
  UnitList bearers{argument.Actor};
  if (aiming.ActorDescriptionForAiming) {
    // With a description the bearers are searched for from the aimed-at unit, not from the actor,
    // who need not be among them.
    bearers = aiming.ActorDescriptionForAiming->GetTargets(aimedAt, {}, true, TargetDraws::Shared);
  } else if (argument.Actor->UnitObjectType == UnitObjectType::Team) {
    return kLog.GameError("ProcessExecuteInternal", "ActionBehaviourCrowdControl: TeamObject cannot aim target.");
  }
  argument.Direction = {};
  // The bearers were collected above, while the argument still named the original actor. From here
  // on it names the aimed-at unit, for whoever uses the argument after this as well.
  argument.Actor = &aimedAt;
  for (UnitObject* bearer : bearers) bearer->Conditions.AddCrowdControl(behaviour, argument);
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessLifeTime(GameController& battle, float seconds) { co_await battle.WaitSeconds(seconds); }

}  // namespace

void ActionBehaviourDamage(const BehaviourDescDamage& damage, SkillArgument& argument) {
  for (UnitObject* target : argument.Targets) target->Health.OnDamage(damage, argument);
}

void ActionBehaviourRecover(const BehaviourDescRecover& recover, SkillArgument& argument) {
  if (recover.RecoverType == RecoverType::Heal) return Heal(recover, argument);
  for (UnitObject* target : argument.Targets) {
    // Judged for each target by its side, so one behaviour can relieve allies of what harms them
    // and strip enemies of what helps them.
    if (target->TeamSide == argument.Actor->TeamSide) {
      target->Conditions.RemoveDisdvantages();
    } else {
      target->Conditions.RemoveAdvantages();
    }
  }
}

void ActionBehaviourSacrificeHeal(const BehaviourDescSacrificeHeal& sacrifice, SkillArgument& argument) {
  UnitObject& actor = *argument.Actor;
  // Without targets the actor would pay for nothing. A ratio exactly at the minimum is still
  // enough.
  if (argument.Targets.empty() || static_cast<float>(actor.Hp) / MaxHpOf(actor) < sacrifice.MinimumHpRatio) return;

  // Measured by maximum health, not by what is left. With a maximum of 1000, a sacrifice of 0.2
  // and a conversion rate of 0.5, the actor loses 200 and 100 goes into the heal. A target with a
  // maximum of 800 and a HealHpPercentage of 0.1 gets 80 more, so 180 if the status factors add
  // nothing. Every target receives its full amount; it is not divided among them.
  const int given = ToInt(MaxHpOf(actor) * sacrifice.SacrificeHpPercentage);
  ChangeHp(actor, -given, argument, HpTextUpdateType::FixedSkillHit);
  const float converted = static_cast<float>(given) * sacrifice.ConversionRate;
  for (UnitObject* target : argument.Targets) {
    const int amount = ToInt(actor.CalculateStatusDataWithStatusFactors(converted, sacrifice.StatusFactors)) +
                       ToInt(MaxHpOf(*target) * sacrifice.HealHpPercentage);
    ChangeHp(*target, amount, argument, HpTextUpdateType::Heal);
  }
}

void ActionBehaviourBuff(const BehaviourDescBuff&, SkillArgument& argument, ActionBehaviour& behaviour) {
  // Taken from the behaviour because the plain reference cannot give the shared pointer that is
  // passed on.
  const auto buff = behaviour.Description<BehaviourDescBuff>();
  for (UnitObject* target : argument.Targets) {
    target->Conditions.AddBuff(buff, *argument.Actor, argument.SkillActionType, argument.SpellCardId);
  }
}

void ActionBehaviourDebuff(const BehaviourDescDebuff&, SkillArgument& argument, ActionBehaviour& behaviour) {
  const auto debuff = behaviour.Description<BehaviourDescBuff>();
  for (UnitObject* target : argument.Targets) {
    target->Conditions.AddDebuff(debuff, *argument.Actor, argument.SkillActionType, argument.SpellCardId);
  }
}

void ActionBehaviourCrowdControl(const BehaviourDescCrowdControl& behaviour, SkillArgument& argument) {
  if (argument.Targets.empty()) return;
  const CrowdControlDescription& control = *behaviour.Desc;
  if (const auto* aiming = dynamic_cast<const CrowdControlDescAiming*>(&control))
    return Aim(behaviour, *aiming, argument);

  // Turned once, ahead of the loop; inside it the direction would flip back and forth from one
  // target to the next.
  if (control.Type == CrowdControlType::ReverseKnockBackAirborne) argument.Direction = -argument.Direction;
  for (UnitObject* target : argument.Targets) {
    // Worked out anew for each target, since a grab or a push can depend on where the target
    // stands or which team it is on.
    argument.Direction = GetCrowdControlDirection(control, argument, *target);
    target->Conditions.AddCrowdControl(behaviour, argument);
  }
}

void ActionBehaviourKillUnits(const BehaviourDescKillUnits& kill, SkillArgument& argument) {
  for (UnitObject* target : argument.Targets) {
    // Leaves out units that are already gone, so that their death is not handled a second time.
    if (target->IsDeadOrDespawned()) continue;
    target->OnDead(argument.Actor, argument.SpellCardId, kill.IsDropExp, kill.IsDeathMotionSkip);
  }
}

void ActionBehaviourDespawnUnits(const BehaviourDescDespawnUnits& despawn, SkillArgument& argument) {
  for (UnitObject* target : argument.Targets) {
    // The share of mana is held between 0 and 1, whatever the description says.
    if (!target->IsDeadOrDespawned()) target->OnDespawn(true, Clamp01(despawn.GainedManaPercent));
  }
}

Task ActionBehaviourLifeTime(const BehaviourDescLifeTime& life, SkillArgument& argument) {
  // Faster attacks shorten the life time, just as they speed up the animation: 3 seconds at a
  // multiplier of 1.5 become 2. The multiplier must not be zero.
  return ProcessLifeTime(argument.Actor->Battle(), life.DurationSeconds / argument.AttackSpeedMultiplier);
}

}  // namespace velmor
