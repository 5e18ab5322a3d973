#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/skills/descriptions/attack_object_description.h"
#include "battle/skills/descriptions/buff_description.h"
#include "battle/skills/descriptions/crowd_control_descriptions.h"
#include "battle/skills/descriptions/damage_description.h"

// Every kind of behaviour that a skill file can name; the three largest have headers of their own. A "percentage" is a
// fraction of 1 throughout. What each kind does is in behaviours/.
namespace velmor {

struct BehaviourDescDamage : BehaviourDescription {
  // Default attacks can always be critical.
  bool UseCriticalChance = false;
  bool CheckForceCriticalCrowdControlState = false;
  std::optional<velmor::DamageDescription> DamageDescription = velmor::DamageDescription();
  float DrainHpPercentage = 0;
  float DrainHpDelaySeconds = 0;
  bool DontShowDamageText = false;

  int CalculateDamage(const UnitObject& actor, const UnitObject& target, bool isCriticalHit,
                      std::optional<float> statusDataOnBuffActionTime, int buffActionMultiplier) const;
  VELMOR_RECORD(BehaviourDescDamage, BehaviourDescription);
};

struct BehaviourDescRecover : BehaviourDescription {
  velmor::RecoverType RecoverType{};
  velmor::HealType HealType{};
  float HealBaseValue = 0;
  std::vector<StatusData> StatusFactors;
  VELMOR_RECORD(BehaviourDescRecover, BehaviourDescription);
};

struct BehaviourDescSacrificeHeal : BehaviourDescription {
  float SacrificeHpPercentage = 0;
  // Of each target's maximum, on top of what the sacrifice converts to.
  float HealHpPercentage = 0;
  float ConversionRate = 0;
  // An actor with less than this does nothing.
  float MinimumHpRatio = 0;
  std::vector<StatusData> StatusFactors;
  VELMOR_RECORD(BehaviourDescSacrificeHeal, BehaviourDescription);
};

struct BehaviourDescSkillManaChange : BehaviourDescription {
  // In bars.
  float SkillManaUnitAmount = 1.5f;
  VELMOR_RECORD(BehaviourDescSkillManaChange, BehaviourDescription);
};

struct BehaviourDescChargeActiveSkill : BehaviourDescription {
  float ChargePercentage = 0;
  VELMOR_RECORD(BehaviourDescChargeActiveSkill, BehaviourDescription);
};

struct BehaviourDescChampionSpawnCoolTime : BehaviourDescription {
  float ByChampionManaUnitAmount = 0;
  float ByChampionSpawnCoolTimeDecreaseSeconds = 0;
  VELMOR_RECORD(BehaviourDescChampionSpawnCoolTime, BehaviourDescription);
};

struct BehaviourDescChangeChampionExp : BehaviourDescription {
  velmor::ChangeChampionExpType ChangeChampionExpType{};
  int Exp = 0;
  VELMOR_RECORD(BehaviourDescChangeChampionExp, BehaviourDescription);
};

// Keeps the actor busy with the action for that long.
struct BehaviourDescLifeTime : BehaviourDescription {
  float DurationSeconds = 0;
  VELMOR_RECORD(BehaviourDescLifeTime, BehaviourDescription);
};

struct BehaviourDescKillUnits : BehaviourDescription {
  bool IsDropExp = false;
  bool IsDeathMotionSkip = false;
  VELMOR_RECORD(BehaviourDescKillUnits, BehaviourDescription);
};

struct BehaviourDescDespawnUnits : BehaviourDescription {
  float GainedManaPercent = 1;
  VELMOR_RECORD(BehaviourDescDespawnUnits, BehaviourDescription);
};

struct BehaviourDescSpawnUnits : BehaviourDescription {
  int UnitId = 0;
  int UnitCount = 0;
  // One copy of the first target instead.
  bool UseObjectTableIdOfArgumentTarget = false;
  velmor::BasePositionType BasePositionType{};
  // One entry for each unit; a missing one is zero.
  std::vector<Vec3> Offsets;
  std::vector<int> Degrees;
  std::vector<float> DelaySecs;
  VELMOR_RECORD(BehaviourDescSpawnUnits, BehaviourDescription);
};

// A dash of the actor, up to its first target or to the cast position.
struct BehaviourDescMove : BehaviourDescription {
  VELMOR_NESTED_ENUM(StopPositionOffsetType, int, None, FromActor, FromDestination);

  velmor::ActorDirectionType ActorDirectionType{};
  float DurationSeconds = 0;
  StopPositionOffsetType StopOffsetType{};
  float StopOffset = 0;
  float MoveDelaySeconds = 0;
  // Goes back to where the actor stood before the delay.
  bool IsUndoPosition = false;
  // Kept in the files, without effect.
  bool IgnoreWayCollider = false;
  VELMOR_RECORD(BehaviourDescMove, BehaviourDescription);
};

// Carries the targets, in formation, from the cast position to the actor or the other way.
struct BehaviourDescTeleport : BehaviourDescription {
  VELMOR_NESTED_ENUM(DestinationPositionType, int, Actor, IndicatorPosition);

  DestinationPositionType DestinationType{};
  float TeleportDelaySeconds = 0;
  VELMOR_RECORD(BehaviourDescTeleport, BehaviourDescription);
};

struct BehaviourDescReturnToBase : BehaviourDescription {
  // Removable debuffs go with them.
  bool RemoveAllCrowdControls = true;
  float DistanceForReturnToTower = 0;
  BehaviourList BehaviourDescsOnReturnToBase;
  VELMOR_RECORD(BehaviourDescReturnToBase, BehaviourDescription);
};

struct BehaviourDescChangeActorDirection : BehaviourDescription {
  Vec3 Direction{};
  VELMOR_RECORD(BehaviourDescChangeActorDirection, BehaviourDescription);
};

struct BehaviourDescAnimation : BehaviourDescription {
  std::optional<velmor::AnimationDescription> AnimationDescription;
  VELMOR_RECORD(BehaviourDescAnimation, BehaviourDescription);
};

struct BehaviourDescCamera : BehaviourDescription {
  std::shared_ptr<const velmor::CameraMotionDescription> CameraMotionDescription;
  VELMOR_RECORD(BehaviourDescCamera, BehaviourDescription);
};

// Does nothing but show its `EffectDescriptions`, once or at each of the offsets.
struct BehaviourDescEffect : BehaviourDescription {
  bool IsSyncWithRangeCount = false;
  int RangeCountOfSkillEffect = 0;
  std::vector<Vec3> OffsetsOfSkillEffect;
  VELMOR_RECORD(BehaviourDescEffect, BehaviourDescription);
};

struct BehaviourDescSound : BehaviourDescription {
  std::vector<SoundDescription> SoundDescriptions;
  VELMOR_RECORD(BehaviourDescSound, BehaviourDescription);
};

// Calls `visit` for each behaviour, and right after it for those nested in it. What a buff does on default attacks is
// included only when asked for.
void VisitBehaviours(const BehaviourList& behaviours, bool includeDefaultAttackActions,
                     const std::function<void(const BehaviourDescription&)>& visit);

// An entry of one of the lists that run alongside a count: zero when the list is too short.
template <class T>
T EntryOrZero(const std::vector<T>& list, int index) {
  return index < std::ssize(list) ? list[index] : T{};
}

}  // namespace velmor
