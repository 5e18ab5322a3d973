/*
 * Ties the behaviour descriptions to the skill files and walks through them once loaded. The field
 * lists name the members of each record, and the subtype list names the kinds that may stand where
 * a `BehaviourDescription` is expected. Some kinds carry behaviour lists of their own, so a skill
 * forms a tree, and `VisitBehaviours` knows where its branches are. A new kind needs a field list
 * and a subtype entry, and a branch in that walk as well if it nests behaviours.
 */
#include "battle/skills/descriptions/behaviour_descriptions.h"

#include "core/records/vector_converters.h"

namespace velmor {

VELMOR_FIELDS(StatusData, Type, Value, IsRate);
VELMOR_FIELDS(ActionDescription, BehaviourDescriptions);
VELMOR_FIELDS(BehaviourDescription, DelaySeconds, TargetDescription, TargetSideFilter, TargetUnitObjectTypeFilter,
              RepeatCount, RepeatIntervalSeconds, EffectDescriptions);

// The two members marked `kDefault` are the ones that the header starts at something other than
// zero or empty: 0.1 seconds and a power rate of 1.
VELMOR_FIELDS(AttackObjectDescription, AttackObjectType, BasePositionType, Offset, RepeatedSpawnOffset,
              BaseDirectionType, Rotation, BaseMoveType, WaypointHeightMax, BoxSize, SphereRadius, SphereAngle,
              MoveSpeed, (DurationSeconds, kDefault), DestroyAfterNTimesCollision, CollisionDelayTime,
              CollisionTargetType, DespawnOnActionStop, (ChainPowerRate, kDefault), EffectPathOnSpawn,
              EffectPathOnSpawnUseTeamColor, EffectPathOnDespawn, EffectPathOnDespawnUseTeamColor, SoundNameOnSpawn,
              SoundNameOnDespawn);
VELMOR_FIELDS(HitDescription, HitCategory, HitSoundPath, HitEffectPath);
VELMOR_FIELDS(BehaviourDescSpawnAttackObject, UseDeterminedTargets, IsSyncTargetsCount, IsSyncWithRangeCount,
              RangeCountOfSkillEffect, OffsetsOfSkillEffect, AttackObjectDesc, HitDesc, BehaviourDescsOnCollision,
              BehaviourDescsOnDestroyed, (BasePositionTypeOnCollision, kDefault),
              (BasePositionTypeOnDestroyed, kDefault), FloatingTextDesc);

VELMOR_FIELDS(BehaviourDescBuff, Name, IsNotRemovable, DurationSeconds, (Category, kDefault), AmountStatusFactors,
              Amount, MaximumStackCount, StackDownType, StackDownTickSeconds, StatusChangeFactors, StatusChangeDatas,
              ActionTickSeconds, ActionStatusFactors, ActionDescription, IsOnReceiveDefaultAttack,
              ActionStatusFactorsOnDefaultAttack, ActionDescriptionOnDefaultAttack, ChangeModelScale, FloatingTextDesc,
              ShaderType);
// Empty because a debuff adds no member of its own; its record names `BehaviourDescBuff` as the
// base, and the members come from there.
VELMOR_FIELDS(BehaviourDescDebuff);

VELMOR_FIELDS(BehaviourDescDamage, UseCriticalChance, CheckForceCriticalCrowdControlState, DamageDescription,
              DrainHpPercentage, DrainHpDelaySeconds, DontShowDamageText);
VELMOR_FIELDS(BehaviourDescRecover, RecoverType, HealType, HealBaseValue, StatusFactors);
VELMOR_FIELDS(BehaviourDescSacrificeHeal, SacrificeHpPercentage, HealHpPercentage, ConversionRate, MinimumHpRatio,
              StatusFactors);
VELMOR_FIELDS(BehaviourDescSkillManaChange, (SkillManaUnitAmount, kDefault));
VELMOR_FIELDS(BehaviourDescChargeActiveSkill, ChargePercentage);
VELMOR_FIELDS(BehaviourDescChampionSpawnCoolTime, ByChampionManaUnitAmount, ByChampionSpawnCoolTimeDecreaseSeconds);
VELMOR_FIELDS(BehaviourDescChangeChampionExp, ChangeChampionExpType, Exp);
VELMOR_FIELDS(BehaviourDescLifeTime, DurationSeconds);
VELMOR_FIELDS(BehaviourDescKillUnits, IsDropExp, IsDeathMotionSkip);
VELMOR_FIELDS(BehaviourDescDespawnUnits, (GainedManaPercent, kDefault));
// The last three lists run alongside `UnitCount`. With 3 units and 2 offsets, the third unit has
// index 2, finds no entry and gets a zero offset.
VELMOR_FIELDS(BehaviourDescSpawnUnits, UnitId, UnitCount, UseObjectTableIdOfArgumentTarget, BasePositionType, Offsets,
              Degrees, DelaySecs);
VELMOR_FIELDS(BehaviourDescMove, ActorDirectionType, DurationSeconds, StopOffsetType, StopOffset, MoveDelaySeconds,
              IsUndoPosition, IgnoreWayCollider);
VELMOR_FIELDS(BehaviourDescTeleport, DestinationType, TeleportDelaySeconds);
VELMOR_FIELDS(BehaviourDescReturnToBase, (RemoveAllCrowdControls, kDefault), DistanceForReturnToTower,
              BehaviourDescsOnReturnToBase);
VELMOR_FIELDS(BehaviourDescChangeActorDirection, Direction);
VELMOR_FIELDS(BehaviourDescAnimation, AnimationDescription);
VELMOR_FIELDS(BehaviourDescCamera, CameraMotionDescription);
VELMOR_FIELDS(BehaviourDescEffect, IsSyncWithRangeCount, RangeCountOfSkillEffect, OffsetsOfSkillEffect);
VELMOR_FIELDS(BehaviourDescSound, SoundDescriptions);

// `BehaviourDescCrowdControl` is listed here with the other kinds, but its field list is in
// crowd_control_descriptions.cpp. A buff and the debuff derived from it each need their own entry.
VELMOR_SUBTYPES(BehaviourDescription, BehaviourDescAnimation, BehaviourDescBuff, BehaviourDescDebuff,
                BehaviourDescCamera, BehaviourDescChampionSpawnCoolTime, BehaviourDescChangeActorDirection,
                BehaviourDescChangeChampionExp, BehaviourDescChargeActiveSkill, BehaviourDescCrowdControl,
                BehaviourDescDamage, BehaviourDescDespawnUnits, BehaviourDescEffect, BehaviourDescKillUnits,
                BehaviourDescLifeTime, BehaviourDescMove, BehaviourDescRecover, BehaviourDescReturnToBase,
                BehaviourDescSacrificeHeal, BehaviourDescSkillManaChange, BehaviourDescSound,
                BehaviourDescSpawnAttackObject, BehaviourDescSpawnUnits, BehaviourDescTeleport);

// Whether the hit is critical is settled by the caller; `UseCriticalChance` and the drain members
// are not looked at here.
int BehaviourDescDamage::CalculateDamage(const UnitObject& actor, const UnitObject& target, bool isCriticalHit,
                                         std::optional<float> statusDataOnBuffActionTime,
                                         int buffActionMultiplier) const {
  // The header starts the optional filled, so this covers a description that was emptied later: it
  // deals 0.
  if (!DamageDescription) return 0;
  return DamageDescription->CalculateDamage(actor, target, isCriticalHit, statusDataOnBuffActionTime,
                                            buffActionMultiplier);
}

// Goes depth first. For a launch A with B on collision and C on destruction, followed by D, the
// order is A, B, C, D. Nothing records what was visited, so a behaviour held by two lists is
// visited twice, and the nesting must be finite for the recursion to end.
void VisitBehaviours(const BehaviourList& behaviours, bool includeDefaultAttackActions,
                     const std::function<void(const BehaviourDescription&)>& visit) {
  // Passes the same flag down, so default attack actions stay left out at every depth, even inside
  // a collision list.
  const auto descend = [&](const BehaviourList& nested) {
    VisitBehaviours(nested, includeDefaultAttackActions, visit);
  };
  for (const auto& entry : behaviours) {
    const BehaviourDescription* behaviour = entry.get();
    // An empty entry is skipped, so `visit` can take a reference.
    if (!behaviour) continue;
    visit(*behaviour);

    if (const auto* launch = dynamic_cast<const BehaviourDescSpawnAttackObject*>(behaviour)) {
      descend(launch->BehaviourDescsOnCollision);
      descend(launch->BehaviourDescsOnDestroyed);
    } else if (const auto* buff = dynamic_cast<const BehaviourDescBuff*>(behaviour)) {
      // This also handles debuffs, since the cast to the base class succeeds for them. The action
      // on ticks is followed whatever the flag says.
      if (buff->ActionDescription) descend(buff->ActionDescription->BehaviourDescriptions);
      if (buff->ActionDescriptionOnDefaultAttack && includeDefaultAttackActions) {
        descend(buff->ActionDescriptionOnDefaultAttack->BehaviourDescriptions);
      }
    } else if (const auto* recall = dynamic_cast<const BehaviourDescReturnToBase*>(behaviour)) {
      descend(recall->BehaviourDescsOnReturnToBase);
    } else if (const auto* control = dynamic_cast<const BehaviourDescCrowdControl*>(behaviour)) {
      // `Desc` may be null: `dynamic_cast` then gives null, just as it does for any other crowd
      // control, and the one test below covers both.
      const auto* polymorph = dynamic_cast<const CrowdControlDescPolymorphed*>(control->Desc.get());
      if (polymorph) descend(polymorph->BehaviourDescsOnCancel);
    }
  }
}

}  // namespace velmor
