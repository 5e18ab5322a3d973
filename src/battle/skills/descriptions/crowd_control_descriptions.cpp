/*
 * Names the members of the crowd control descriptions and the classes that may stand behind a
 * `CrowdControlDescription` pointer. Each field list holds only what its own class adds, so many
 * are empty. A new crowd control needs both a field list and an entry in the subtype list.
 */
#include "battle/skills/descriptions/crowd_control_descriptions.h"

namespace velmor {

// `Type` is marked because its starting value is the kind passed to the constructor, which differs
// from class to class.
VELMOR_FIELDS(CrowdControlDescription, (Type, kDefault), DurationSeconds);
VELMOR_FIELDS(CrowdControlDescForceMove, MoveHeight, MoveDistance, MoveDurationSeconds, MoveDirectionType);
VELMOR_FIELDS(CrowdControlDescForceWalk, MoveSpeedFactor);
VELMOR_FIELDS(CrowdControlDescKnockBackAirborne);
VELMOR_FIELDS(CrowdControlDescReverseKnockBackAirborne);
VELMOR_FIELDS(CrowdControlDescAirborne);
VELMOR_FIELDS(CrowdControlDescGrabAirborne, Target);
VELMOR_FIELDS(CrowdControlDescConfuesd);
VELMOR_FIELDS(CrowdControlDescFeared);
VELMOR_FIELDS(CrowdControlDescCharged);
VELMOR_FIELDS(CrowdControlDescRetreat, MinimumRetreatDistance);
VELMOR_FIELDS(CrowdControlDescSleep, TickSeconds, HealPercentage);
VELMOR_FIELDS(CrowdControlDescPolymorphed, PolymorphUnitId, BehaviourDescsOnCancel);
VELMOR_FIELDS(CrowdControlDescUnStoppable, SetEmissionColor);
VELMOR_FIELDS(CrowdControlDescAiming, ActorDescriptionForAiming);
VELMOR_FIELDS(CrowdControlDescPause);
VELMOR_FIELDS(CrowdControlDescFrozen);
VELMOR_FIELDS(CrowdControlDescStoned);
VELMOR_FIELDS(CrowdControlDescStun);
VELMOR_FIELDS(CrowdControlDescSilenced);
VELMOR_FIELDS(CrowdControlDescHidden);
VELMOR_FIELDS(CrowdControlDescImmortal);
VELMOR_FIELDS(CrowdControlDescNoneShaderChangeImmortal);
VELMOR_FIELDS(CrowdControlDescInvincible);
VELMOR_FIELDS(CrowdControlDescTaunted);
VELMOR_FIELDS(CrowdControlDescSiege);
VELMOR_FIELDS(CrowdControlDescUnTargetable);
// This is a behaviour, not a crowd control, so its subtype entry is with the other behaviours in
// behaviour_descriptions.cpp.
VELMOR_FIELDS(BehaviourDescCrowdControl, Desc, FloatingTextDesc);

// `CrowdControlDescForceMove` is listed beside the four classes derived from it, while
// `CrowdControlDescForceWalk` serves only as a base for its own four.
VELMOR_SUBTYPES(CrowdControlDescription, CrowdControlDescForceMove, CrowdControlDescKnockBackAirborne,
                CrowdControlDescReverseKnockBackAirborne, CrowdControlDescAirborne, CrowdControlDescGrabAirborne,
                CrowdControlDescConfuesd, CrowdControlDescFeared, CrowdControlDescCharged, CrowdControlDescRetreat,
                CrowdControlDescSleep, CrowdControlDescPolymorphed, CrowdControlDescUnStoppable, CrowdControlDescAiming,
                CrowdControlDescPause, CrowdControlDescFrozen, CrowdControlDescStoned, CrowdControlDescStun,
                CrowdControlDescSilenced, CrowdControlDescHidden, CrowdControlDescImmortal,
                CrowdControlDescNoneShaderChangeImmortal, CrowdControlDescInvincible, CrowdControlDescTaunted,
                CrowdControlDescSiege, CrowdControlDescUnTargetable);

}  // namespace velmor
