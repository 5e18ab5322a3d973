/*
 * Maps each description's record type to the function that carries it out. The functions differ in
 * what they take and return, so a template wraps each in the one signature that BehaviourKind
 * holds, and a constant table pairs the wrapper with the record type and traits. A lookup gives a
 * pointer into that table, so callers may keep it and never free it.
 */
#include "battle/skills/behaviours/behaviour_kinds.h"

#include <algorithm>

namespace velmor {
namespace {

// Used only inside decltype: it deduces the description type from a function's first parameter, so
// that a table row names nothing but the function.
template <class Result, class Description, class... Rest>
Description DescriptionOf(Result (*)(const Description&, Rest...));

template <auto kExecute, class Description>
Task Execute(ActionBehaviour& behaviour, SkillArgument& argument) {
  const auto description = behaviour.Description<Description>();
  // A kind that takes the behaviour as well must be caught here, as the test below calls with two
  // arguments and would not compile for it. Its result is dropped, so such a kind cannot hand back
  // a task.
  if constexpr (requires { kExecute(*description, argument, behaviour); }) {
    kExecute(*description, argument, behaviour);
  } else if constexpr (std::is_void_v<decltype(kExecute(*description, argument))>) {
    kExecute(*description, argument);
  } else {
    return kExecute(*description, argument);
  }
  return {};
}

enum class Trait { None, KeepsActionOpen, ShowsOwnEffects };

template <auto kExecute>
constexpr BehaviourKind Kind(Trait trait = Trait::None) {
  using Description = decltype(DescriptionOf(kExecute));
  return {&Description::kRecordType, Execute<kExecute, Description>, trait == Trait::KeepsActionOpen,
          trait == Trait::ShowsOwnEffects};
}

constexpr BehaviourKind kKinds[] = {
    Kind<ActionBehaviourAnimation>(Trait::KeepsActionOpen),
    Kind<ActionBehaviourLifeTime>(Trait::KeepsActionOpen),
    Kind<ActionBehaviourBuff>(Trait::ShowsOwnEffects),
    Kind<ActionBehaviourDebuff>(Trait::ShowsOwnEffects),
    Kind<ActionBehaviourCrowdControl>(Trait::ShowsOwnEffects),
    Kind<ActionBehaviourDamage>(),
    Kind<ActionBehaviourRecover>(),
    Kind<ActionBehaviourSacrificeHeal>(),
    Kind<ActionBehaviourKillUnits>(),
    Kind<ActionBehaviourDespawnUnits>(),
    Kind<ActionBehaviourSkillManaChange>(),
    Kind<ActionBehaviourChargeActiveSkill>(),
    Kind<ActionBehaviourChampionSpawnCoolTime>(),
    Kind<ActionBehaviourChangeChampionExp>(),
    Kind<ActionBehaviourSpawnAttackObject>(),
    Kind<ActionBehaviourSpawnUnits>(),
    Kind<ActionBehaviourMove>(),
    Kind<ActionBehaviourTeleport>(),
    Kind<ActionBehaviourReturnToBase>(),
    Kind<ActionBehaviourChangeActorDirection>(),
    Kind<ActionBehaviourCamera>(),
    Kind<ActionBehaviourSound>(),
    Kind<ActionBehaviourEffect>(),
};

}  // namespace

const BehaviourKind* FindBehaviourKind(const BehaviourDescription& description) {
  const ConstValueRef record = description.AsRecord();
  // For any other recover type the answer is null, so the description is skipped and
  // ActionBehaviourRecover has only these two to tell apart.
  if (record.Is<BehaviourDescRecover>()) {
    const RecoverType type = record.As<BehaviourDescRecover>().RecoverType;
    if (type != RecoverType::Heal && type != RecoverType::RemoveHarmfulAndBenificial) return nullptr;
  }
  const auto kind = std::ranges::find(kKinds, record.Type, &BehaviourKind::DescriptionType);
  return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace velmor
