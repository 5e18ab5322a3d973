/*
 * Binds the members of `Unit` to the record system. Members tagged `Partial` belong to the
 * separate text or stat table named in the tag, the rest to the main unit table, and `Id` also
 * carries the entity category for units.
 */
#include "data/rows/unit.h"

#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(Unit, (Id, EidCategory{EidHelper::Category::Unit}), IsEnable, Name, UnitRaceType, UnitObjectType,
              AttackableTypes, FunctionTypes, CounterTypes, Path, DeathSound, DeathVoice, CombatPower, Exp,
              IsIgnoreWayCollider, GainedManaByDespawn, Height, Radius, Scale, Weight,
              (Description, Partial{"Description"}), (ActiveSkillName, Partial{"Description"}),
              (ActiveSkillDescription, Partial{"Description"}), (ActiveSkillSimpleDescription, Partial{"Description"}),
              (PassiveSkillName, Partial{"Description"}), (PassiveSkillDescription, Partial{"Description"}),
              (SpawnSkillName, Partial{"Description"}), (SpawnSkillDescription, Partial{"Description"}),
              (Status, Partial{"Status"}), (StatusPerLevel, Partial{"Status"}));

}  // namespace velmor
