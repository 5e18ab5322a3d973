#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/skills/descriptions/behaviour_description.h"

// The arrows, blasts, chains and burning areas that skills launch: their shape, how they fly, and what happens to the
// units they touch and at the place where they end.
namespace velmor {

struct AttackObjectDescription {
  velmor::AttackObjectType AttackObjectType{};
  velmor::BasePositionType BasePositionType{};
  // Both offsets are in the launch frame, whose z runs along the shot.
  Vec3 Offset{};
  Vec3 RepeatedSpawnOffset{};
  velmor::BaseDirectionType BaseDirectionType{};
  Vec3 Rotation{};
  velmor::BaseMoveType BaseMoveType{};
  // Above 0, it flies in an arc.
  float WaypointHeightMax = 0;
  Vec3 BoxSize{};
  float SphereRadius = 0;
  // Above 0, a sphere hits only within a sector this wide.
  float SphereAngle = 0;
  float MoveSpeed = 0;
  float DurationSeconds = 0.1f;
  // Below 1 there is no limit.
  int DestroyAfterNTimesCollision = 0;
  // How long it cannot hit after a hit, and how long a chain waits before it jumps.
  float CollisionDelayTime = 0;
  velmor::CollisionTargetType CollisionTargetType{};
  // Kept in the files, without effect.
  bool DespawnOnActionStop = false;
  // The power of the second hit; it goes on changing by the same amount.
  float ChainPowerRate = 1;
  std::string EffectPathOnSpawn;
  bool EffectPathOnSpawnUseTeamColor = false;
  std::string EffectPathOnDespawn;
  bool EffectPathOnDespawnUseTeamColor = false;
  std::string SoundNameOnSpawn;
  std::string SoundNameOnDespawn;
  VELMOR_RECORD(AttackObjectDescription);
};

struct HitDescription {
  // Decides which buffs can ignore the hit.
  velmor::HitCategory HitCategory{};
  std::string HitSoundPath;
  std::string HitEffectPath;
  VELMOR_RECORD(HitDescription);
};

struct BehaviourDescSpawnAttackObject : BehaviourDescription {
  // Only the targets it was launched with can be hit. Homing objects and chains need this.
  bool UseDeterminedTargets = false;
  // One object for each target.
  bool IsSyncTargetsCount = false;
  // One object at each of the offsets below.
  bool IsSyncWithRangeCount = false;
  int RangeCountOfSkillEffect = 0;
  std::vector<Vec3> OffsetsOfSkillEffect;
  AttackObjectDescription AttackObjectDesc;
  HitDescription HitDesc;
  BehaviourList BehaviourDescsOnCollision;
  BehaviourList BehaviourDescsOnDestroyed;
  ColliderBasePositionType BasePositionTypeOnCollision = ColliderBasePositionType::CollisionPosition;
  ColliderBasePositionType BasePositionTypeOnDestroyed = ColliderBasePositionType::CollisionPosition;
  // Kept in the files, without effect.
  std::optional<FloatingTextDescription> FloatingTextDesc;
  VELMOR_RECORD(BehaviourDescSpawnAttackObject, BehaviourDescription);
};

}  // namespace velmor
