#pragma once

#include "battle/skills/behaviours/action_behaviour.h"
#include "battle/skills/descriptions/behaviour_descriptions.h"

// What each kind of behaviour does in one execution, its targets already chosen. Most are over at once. One that
// returns a task holds up the next repetition until that ends, and is not stopped by a cancel. They run on every client
// alike; where only the master may decide, the unit's own operations see to it.
namespace velmor {

struct BehaviourKind {
  const ValueType* DescriptionType;
  Task (*Execute)(ActionBehaviour&, SkillArgument&);
  // An action lasts as long as its behaviours of such kinds.
  bool KeepsActionOpen = false;
  // Its effects belong to the state that it leaves on a unit.
  bool ShowsOwnEffects = false;
};

// Null for a description that names no kind.
const BehaviourKind* FindBehaviourKind(const BehaviourDescription& description);

// status_behaviours.cpp
void ActionBehaviourDamage(const BehaviourDescDamage&, SkillArgument&);
void ActionBehaviourRecover(const BehaviourDescRecover&, SkillArgument&);
void ActionBehaviourSacrificeHeal(const BehaviourDescSacrificeHeal&, SkillArgument&);
void ActionBehaviourBuff(const BehaviourDescBuff&, SkillArgument&, ActionBehaviour&);
void ActionBehaviourDebuff(const BehaviourDescDebuff&, SkillArgument&, ActionBehaviour&);
void ActionBehaviourCrowdControl(const BehaviourDescCrowdControl&, SkillArgument&);
void ActionBehaviourKillUnits(const BehaviourDescKillUnits&, SkillArgument&);
void ActionBehaviourDespawnUnits(const BehaviourDescDespawnUnits&, SkillArgument&);
Task ActionBehaviourLifeTime(const BehaviourDescLifeTime&, SkillArgument&);

// resource_behaviours.cpp
void ActionBehaviourSkillManaChange(const BehaviourDescSkillManaChange&, SkillArgument&);
void ActionBehaviourChargeActiveSkill(const BehaviourDescChargeActiveSkill&, SkillArgument&);
void ActionBehaviourChampionSpawnCoolTime(const BehaviourDescChampionSpawnCoolTime&, SkillArgument&);
void ActionBehaviourChangeChampionExp(const BehaviourDescChangeChampionExp&, SkillArgument&);

// spawn_behaviours.cpp
void ActionBehaviourSpawnAttackObject(const BehaviourDescSpawnAttackObject&, SkillArgument&, ActionBehaviour&);
void ActionBehaviourSpawnUnits(const BehaviourDescSpawnUnits&, SkillArgument&);

// movement_behaviours.cpp
void ActionBehaviourMove(const BehaviourDescMove&, SkillArgument&, ActionBehaviour&);
Task ActionBehaviourTeleport(const BehaviourDescTeleport&, SkillArgument&);
void ActionBehaviourReturnToBase(const BehaviourDescReturnToBase&, SkillArgument&, ActionBehaviour&);
void ActionBehaviourChangeActorDirection(const BehaviourDescChangeActorDirection&, SkillArgument&);

// presentation_behaviours.cpp
void ActionBehaviourAnimation(const BehaviourDescAnimation&, SkillArgument&);
void ActionBehaviourCamera(const BehaviourDescCamera&, SkillArgument&);
void ActionBehaviourSound(const BehaviourDescSound&, SkillArgument&, ActionBehaviour&);
// The frame shows the effects of every behaviour, which leaves this kind nothing to do.
inline void ActionBehaviourEffect(const BehaviourDescEffect&, SkillArgument&) {}

}  // namespace velmor
