/*
 * Classifies battle units and names the stats they have. Kinds, races, counter types and AI
 * functions are bit values, and a family of `IsBelongTo` overloads intersects a value with a set.
 * The named predicates each pass one fixed set to those overloads, so what a group covers is
 * decided in the flag types and not in the predicates. Everything here is constexpr and keeps no
 * state. Stats are the exception to the bit scheme: they are plain ordinals made for indexing.
 */
#pragma once

#include "core/records/enum_table.h"

// The kinds, races, roles and stats of battle units. A unit has one kind and one race, each a single bit, and the
// matching `...Flag` type is a set of them that `IsBelongTo` tests against.
namespace velmor {

// Each value needs a bit of its own, because membership is tested by intersection. The same
// numbers appear in `UnitObjectTypeFlag`, so a kind added here must get the same bit there.
VELMOR_ENUM(UnitObjectType, int, None = 0, Summoner = 1, GuardTower = 2, Champion = 4, MinionSmall = 8,
            MinionMedium = 16, MinionLarge = 32, Building = 64,
            Team = 1 << 23  // The bodiless unit that casts a side's spells.
);

// The groups are built from single bits: `MinionAll` is 8 + 16 + 32 = 56, `ChampionAndMinion` 60,
// `RespawnableUnitAll` 124, `HonorBuilding` 3 and `SiegeTargetable` 67. A new minion size added to
// `MinionAll` reaches the groups made from it, but `All` is a literal and has to be raised by
// hand.
VELMOR_FLAGS(UnitObjectTypeFlag, int, None = 0, Summoner = 1, GuardTower = 2, Champion = 4, MinionSmall = 8,
             MinionMedium = 16, MinionLarge = 32, Building = 64,
             All = 127,  // Without `Team`.
             Team = 1 << 23, MinionAll = MinionSmall | MinionMedium | MinionLarge,
             ChampionAndMinion = Champion | MinionAll, RespawnableUnitAll = ChampionAndMinion | Building,
             HonorBuilding = Summoner | GuardTower, SiegeTargetable = HonorBuilding | Building);

// The numbers overlap with those of `UnitObjectType`: 8 is `Beast` here and `MinionSmall` there.
// The bits mean something only together with their enum type.
VELMOR_ENUM(UnitRaceType, int, None = 0, Skeleton = 1, Undead = 2, Elemental = 4, Beast = 8, Demon = 16, Human = 32,
            Totem = 64);

// `All` fills the low 24 bits, beyond the seven races in use, so a further race below 1 << 24 is
// covered without changing it.
VELMOR_FLAGS(UnitRaceTypeFlag, int, None = 0, Skeleton = 1, Undead = 2, Elemental = 4, Beast = 8, Demon = 16,
             Human = 32, Totem = 64, All = 0xFFFFFF);

// The skill editor offers single bits only.
VELMOR_FLAGS(UnitObjectTypeFlagForSkillEditor, int, Summoner = 1, GuardTower = 2, Champion = 4, MinionSmall = 8,
             MinionMedium = 16, MinionLarge = 32, Building = 64);

// Unlike the set of kinds for the editor, this one has a `None`.
VELMOR_FLAGS(UnitRaceTypeFlagForSkillEditor, int, None = 0, Skeleton = 1, Undead = 2, Elemental = 4, Beast = 8,
             Demon = 16, Human = 32, Totem = 64);

// What a unit counts as when cards say whom they are strong or weak against.
VELMOR_FLAGS(UnitCounterTypeFlag, int, None = 0, Token = 1, Small = 2, Medium = 4, Large = 8, AreaDamage = 16,
             SlowAttack = 32, Siege = 64, CcAttack = 128);

// What the AI uses a unit for.
VELMOR_FLAGS(UnitFunctionTypeFlag, int, None = 0, Snowball = 1, DefenceOnly = 2, DefencePrefer = 4, Opening = 8,
             Siege = 16, Support = 32, Aggressive = 64, Charge = 128, Assault = 256);

// Ordinals, not bits: they cannot be combined with `|` or tested by intersection. `None` occupies
// index 0 and `InitMana` is 15, which makes the count below 16. A stat added after `InitMana` must
// also replace it in `kStatusTypeCount`, or arrays of that size come out one short.
VELMOR_ENUM(StatusType, int, None, SightRange, AttackRange, MaxHp, SkillChargeSpeed, MoveSpeed, Armor, MagicResistance,
            PhysicalDamage, AbilityPower, AttackSpeed, CriticalChance, SpellCooldownReduction, ManaRegenerationSpeed,
            ChampionManaRegenerationSpeed, InitMana);

// The values are gapless from zero, so they can index an array of this size.
constexpr int kStatusTypeCount = static_cast<int>(StatusType::InitMana) + 1;

// One shared bit is enough. `MinionMedium` against `MinionAll` is 16 & 56 = 16, hence true; `Team`
// against `All` is 0, hence false. `None` belongs to no set, and an empty set holds nothing.
constexpr bool IsBelongTo(UnitObjectType type, UnitObjectTypeFlag set) { return (int(type) & int(set)) != 0; }
constexpr bool IsSummoner(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::Summoner); }
constexpr bool IsGuardTower(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::GuardTower); }
constexpr bool IsChampion(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::Champion); }
constexpr bool IsBuilding(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::Building); }
constexpr bool IsMinion(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::MinionAll); }
constexpr bool IsHonorBuilding(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::HonorBuilding); }
constexpr bool IsSiegeTargetable(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::SiegeTargetable); }
// True for champions and the three minion sizes. Summoners, guard towers, buildings and `Team`
// fail, since none of their bits is in 60.
constexpr bool IsMovable(UnitObjectType type) { return IsBelongTo(type, UnitObjectTypeFlag::ChampionAndMinion); }

// `None` fails even against `All`, so a unit without a race is not matched by a set meant for
// every race.
constexpr bool IsBelongTo(UnitRaceType race, UnitRaceTypeFlag set) { return (int(race) & int(set)) != 0; }
constexpr bool IsSkeleton(UnitRaceType race) { return IsBelongTo(race, UnitRaceTypeFlag::Skeleton); }
constexpr bool IsUndead(UnitRaceType race) { return IsBelongTo(race, UnitRaceTypeFlag::Undead); }
constexpr bool IsElemental(UnitRaceType race) { return IsBelongTo(race, UnitRaceTypeFlag::Elemental); }
constexpr bool IsBeast(UnitRaceType race) { return IsBelongTo(race, UnitRaceTypeFlag::Beast); }
constexpr bool IsDemon(UnitRaceType race) { return IsBelongTo(race, UnitRaceTypeFlag::Demon); }
constexpr bool IsHuman(UnitRaceType race) { return IsBelongTo(race, UnitRaceTypeFlag::Human); }
constexpr bool IsTotem(UnitRaceType race) { return IsBelongTo(race, UnitRaceTypeFlag::Totem); }

// Here both sides are sets, as a unit can have several counter types. The test asks for an
// overlap, not for containment: a unit that is `Small` and `Siege` (2 + 64 = 66) passes against a
// set of `Siege` and `Token` (65), because they share 64.
constexpr bool IsBelongTo(UnitCounterTypeFlag types, UnitCounterTypeFlag set) { return (int(types) & int(set)) != 0; }
constexpr bool IsTokenUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::Token); }
constexpr bool IsSmallUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::Small); }
constexpr bool IsMediumUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::Medium); }
constexpr bool IsLargeUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::Large); }
constexpr bool IsAreaDamageUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::AreaDamage); }
constexpr bool IsSlowAttackUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::SlowAttack); }
constexpr bool IsSiegeUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::Siege); }
constexpr bool IsCcAttackUnit(UnitCounterTypeFlag v) { return IsBelongTo(v, UnitCounterTypeFlag::CcAttack); }

// The same overlap test for AI functions. `Siege` is 16 here but 64 among the counter types, so
// the two flag types must not be exchanged through int.
constexpr bool IsBelongTo(UnitFunctionTypeFlag types, UnitFunctionTypeFlag set) { return (int(types) & int(set)) != 0; }
constexpr bool IsSnowballType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::Snowball); }
constexpr bool IsDefenceOnlyType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::DefenceOnly); }
constexpr bool IsOpeningType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::Opening); }
constexpr bool IsSiegeType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::Siege); }
constexpr bool IsSupportType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::Support); }
constexpr bool IsAggressiveType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::Aggressive); }
constexpr bool IsChargeType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::Charge); }
constexpr bool IsAssaultType(UnitFunctionTypeFlag v) { return IsBelongTo(v, UnitFunctionTypeFlag::Assault); }
// Wider than `IsDefenceOnlyType`: a unit with only `DefencePrefer` passes here and fails there.
// Code that must keep a unit from attacking at all needs the narrower test.
constexpr bool IsDefenceType(UnitFunctionTypeFlag v) {
  return IsBelongTo(v, UnitFunctionTypeFlag::DefencePrefer) || IsDefenceOnlyType(v);
}

}  // namespace velmor
