/*
 * Holds the numbers of each crowd control in a small class tree and wraps one of them in a
 * behaviour that a skill can perform. Each concrete class passes its fixed `CrowdControlType` up
 * through the constructors, so the class and the type agree from the start. Two intermediate bases
 * share the members for being thrown and for being made to walk. A `BehaviourDescCrowdControl`
 * then points to one description, and the actual class behind that pointer tells which extra
 * members exist.
 */
#pragma once

#include <optional>

#include "battle/skills/descriptions/behaviour_description.h"

// One description for each of the 24 crowd controls. What a type allows and forbids is in the rule table
// (`CrowdControlState`); a description only says how long it lasts and carries the numbers of the unit's reaction.
namespace velmor {

// Base of the whole family. It keeps the type twice: once as an open member that can be
// overwritten, and once as a private copy that follows the class.
struct CrowdControlDescription {
  // Has no initialiser here because every constructor ends in the protected one below, which sets
  // it.
  CrowdControlType Type;
  float DurationSeconds = 0;

  // Delegates with `None`, so a plain base object has a defined type in both members.
  CrowdControlDescription() : CrowdControlDescription(CrowdControlType::None) {}
  // Lets a derived description be destroyed through a base pointer, and makes the class
  // polymorphic, which the `dynamic_cast` in `VisitBehaviours` relies on.
  virtual ~CrowdControlDescription() = default;
  // The type that goes with the class; `None` for a base. A file whose `Type` says otherwise is refused.
  CrowdControlType GetCrowdControlType() const { return _kind; }
  static constexpr std::string_view kRecordNamespace = kSkillFileNamespace;
  VELMOR_POLYMORPHIC_RECORD(CrowdControlDescription);

 protected:
  // Protected, so that only derived classes can choose a kind. Both members take the same argument
  // and are therefore equal right after construction.
  explicit CrowdControlDescription(CrowdControlType kind) : Type(kind), _kind(kind) {}

 private:
  // There is no setter, so a later change to `Type` leaves this as it was and the two can be
  // compared.
  CrowdControlType _kind;
};

// Throws the unit through the air, and stuns it for `DurationSeconds`.
struct CrowdControlDescForceMove : CrowdControlDescription {
  float MoveHeight = 0;
  // For a grab this is the gap that remains, not the way travelled: with the target 10 away and a
  // value of 2, the unit moves 8.
  float MoveDistance = 0;
  // The time of the flight, separate from the inherited `DurationSeconds`, which is the length of
  // the stun.
  float MoveDurationSeconds = 0;
  CcDirectionType MoveDirectionType{};
  using CrowdControlDescription::CrowdControlDescription;
  VELMOR_RECORD(CrowdControlDescForceMove, CrowdControlDescription);
};

// Makes the unit walk somewhere it has not chosen, at its speed times one plus the factor.
struct CrowdControlDescForceWalk : CrowdControlDescription {
  // 0 keeps the normal speed, 0.5 gives one and a half times that speed, and -0.5 gives half of
  // it.
  float MoveSpeedFactor = 0;
  using CrowdControlDescription::CrowdControlDescription;
  VELMOR_RECORD(CrowdControlDescForceWalk, CrowdControlDescription);
};

struct CrowdControlDescKnockBackAirborne : CrowdControlDescForceMove {
  // The constructor that `CrowdControlDescForceMove` inherits carries the kind up to the base.
  // Without this argument the type would stay `None`.
  CrowdControlDescKnockBackAirborne() : CrowdControlDescForceMove(CrowdControlType::KnockBackAirborne) {}
  VELMOR_RECORD(CrowdControlDescKnockBackAirborne, CrowdControlDescForceMove);
};

struct CrowdControlDescReverseKnockBackAirborne : CrowdControlDescForceMove {
  CrowdControlDescReverseKnockBackAirborne() : CrowdControlDescForceMove(CrowdControlType::ReverseKnockBackAirborne) {}
  VELMOR_RECORD(CrowdControlDescReverseKnockBackAirborne, CrowdControlDescForceMove);
};

struct CrowdControlDescAirborne : CrowdControlDescForceMove {
  CrowdControlDescAirborne() : CrowdControlDescForceMove(CrowdControlType::Airborne) {}
  VELMOR_RECORD(CrowdControlDescAirborne, CrowdControlDescForceMove);
};

// Pulls the unit to `MoveDistance` short of the target.
struct CrowdControlDescGrabAirborne : CrowdControlDescForceMove {
  VELMOR_NESTED_ENUM(GrabTarget, int, Actor, Position);
  // The point the unit is pulled towards, the actor or a position.
  GrabTarget Target{};
  CrowdControlDescGrabAirborne() : CrowdControlDescForceMove(CrowdControlType::GrabAirborne) {}
  VELMOR_RECORD(CrowdControlDescGrabAirborne, CrowdControlDescForceMove);
};

// The class name is spelled differently from the enumerator `Confused`. The field list and the
// subtype list use the spelling of the class, so a rename has to change all of them together.
struct CrowdControlDescConfuesd : CrowdControlDescForceWalk {
  CrowdControlDescConfuesd() : CrowdControlDescForceWalk(CrowdControlType::Confused) {}
  VELMOR_RECORD(CrowdControlDescConfuesd, CrowdControlDescForceWalk);
};

struct CrowdControlDescFeared : CrowdControlDescForceWalk {
  CrowdControlDescFeared() : CrowdControlDescForceWalk(CrowdControlType::Feared) {}
  VELMOR_RECORD(CrowdControlDescFeared, CrowdControlDescForceWalk);
};

struct CrowdControlDescCharged : CrowdControlDescForceWalk {
  CrowdControlDescCharged() : CrowdControlDescForceWalk(CrowdControlType::Charged) {}
  VELMOR_RECORD(CrowdControlDescCharged, CrowdControlDescForceWalk);
};

struct CrowdControlDescRetreat : CrowdControlDescForceWalk {
  // Starts at 15, unlike the other numbers in this family, which start at 0.
  float MinimumRetreatDistance = 15;
  CrowdControlDescRetreat() : CrowdControlDescForceWalk(CrowdControlType::Retreat) {}
  VELMOR_RECORD(CrowdControlDescRetreat, CrowdControlDescForceWalk);
};

struct CrowdControlDescSleep : CrowdControlDescription {
  // The time between two heals. `HealPercentage` is a fraction of 1, so 0.05 gives a sleeper with
  // a maximum of 1000 back 50 at each tick.
  float TickSeconds = 0;
  // The share of its maximum that the sleeper heals at each tick.
  float HealPercentage = 0;
  CrowdControlDescSleep() : CrowdControlDescription(CrowdControlType::Sleep) {}
  VELMOR_RECORD(CrowdControlDescSleep, CrowdControlDescription);
};

// The only crowd control that carries behaviours of its own, which is why `VisitBehaviours` looks
// for this class by name.
struct CrowdControlDescPolymorphed : CrowdControlDescription {
  int PolymorphUnitId = 0;
  // Run just before the unit takes its own form again.
  BehaviourList BehaviourDescsOnCancel;
  CrowdControlDescPolymorphed() : CrowdControlDescription(CrowdControlType::Polymorphed) {}
  VELMOR_RECORD(CrowdControlDescPolymorphed, CrowdControlDescription);
};

struct CrowdControlDescUnStoppable : CrowdControlDescription {
  bool SetEmissionColor = true;
  CrowdControlDescUnStoppable() : CrowdControlDescription(CrowdControlType::UnStoppable) {}
  VELMOR_RECORD(CrowdControlDescUnStoppable, CrowdControlDescription);
};

struct CrowdControlDescAiming : CrowdControlDescription {
  // Who is made to aim at the skill's first target, as seen from that target. Without it, the caster.
  std::optional<TargetDescription> ActorDescriptionForAiming;
  CrowdControlDescAiming() : CrowdControlDescription(CrowdControlType::Aiming) {}
  VELMOR_RECORD(CrowdControlDescAiming, CrowdControlDescription);
};

// From here to `CrowdControlDescUnTargetable` the classes add no members. They exist so that each
// type has a class that fixes its kind, and `DurationSeconds` is their only number.
struct CrowdControlDescPause : CrowdControlDescription {
  CrowdControlDescPause() : CrowdControlDescription(CrowdControlType::Pause) {}
  VELMOR_RECORD(CrowdControlDescPause, CrowdControlDescription);
};

struct CrowdControlDescFrozen : CrowdControlDescription {
  CrowdControlDescFrozen() : CrowdControlDescription(CrowdControlType::Frozen) {}
  VELMOR_RECORD(CrowdControlDescFrozen, CrowdControlDescription);
};

struct CrowdControlDescStoned : CrowdControlDescription {
  CrowdControlDescStoned() : CrowdControlDescription(CrowdControlType::Stoned) {}
  VELMOR_RECORD(CrowdControlDescStoned, CrowdControlDescription);
};

struct CrowdControlDescStun : CrowdControlDescription {
  CrowdControlDescStun() : CrowdControlDescription(CrowdControlType::Stun) {}
  VELMOR_RECORD(CrowdControlDescStun, CrowdControlDescription);
};

struct CrowdControlDescSilenced : CrowdControlDescription {
  CrowdControlDescSilenced() : CrowdControlDescription(CrowdControlType::Silenced) {}
  VELMOR_RECORD(CrowdControlDescSilenced, CrowdControlDescription);
};

struct CrowdControlDescHidden : CrowdControlDescription {
  CrowdControlDescHidden() : CrowdControlDescription(CrowdControlType::Hidden) {}
  VELMOR_RECORD(CrowdControlDescHidden, CrowdControlDescription);
};

struct CrowdControlDescImmortal : CrowdControlDescription {
  CrowdControlDescImmortal() : CrowdControlDescription(CrowdControlType::Immortal) {}
  VELMOR_RECORD(CrowdControlDescImmortal, CrowdControlDescription);
};

// Not derived from `CrowdControlDescImmortal`, so a cast to that class does not match this one.
struct CrowdControlDescNoneShaderChangeImmortal : CrowdControlDescription {
  CrowdControlDescNoneShaderChangeImmortal() : CrowdControlDescription(CrowdControlType::NoneShaderChangeImmortal) {}
  VELMOR_RECORD(CrowdControlDescNoneShaderChangeImmortal, CrowdControlDescription);
};

struct CrowdControlDescInvincible : CrowdControlDescription {
  CrowdControlDescInvincible() : CrowdControlDescription(CrowdControlType::Invincible) {}
  VELMOR_RECORD(CrowdControlDescInvincible, CrowdControlDescription);
};

struct CrowdControlDescTaunted : CrowdControlDescription {
  CrowdControlDescTaunted() : CrowdControlDescription(CrowdControlType::Taunted) {}
  VELMOR_RECORD(CrowdControlDescTaunted, CrowdControlDescription);
};

struct CrowdControlDescSiege : CrowdControlDescription {
  CrowdControlDescSiege() : CrowdControlDescription(CrowdControlType::Siege) {}
  VELMOR_RECORD(CrowdControlDescSiege, CrowdControlDescription);
};

struct CrowdControlDescUnTargetable : CrowdControlDescription {
  CrowdControlDescUnTargetable() : CrowdControlDescription(CrowdControlType::UnTargetable) {}
  VELMOR_RECORD(CrowdControlDescUnTargetable, CrowdControlDescription);
};

// The delay, repeats and target filters come from the behaviour base, while the time the effect
// lasts is in `Desc`.
struct BehaviourDescCrowdControl : BehaviourDescription {
  // Starts null, and code that reads it has to allow for that. The pointee is const because loaded
  // descriptions are shared.
  std::shared_ptr<const CrowdControlDescription> Desc;
  std::optional<FloatingTextDescription> FloatingTextDesc;
  VELMOR_RECORD(BehaviourDescCrowdControl, BehaviourDescription);
};

}  // namespace velmor
