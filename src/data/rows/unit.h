#pragma once

#include <string>
#include <vector>

#include "data/enums/units.h"
#include "data/tables/table_row.h"

namespace velmor {

using StatusValues = OrderedMap<StatusType, float>;

// Whatever stands on the map: summoners, towers, champions and minions. Texts and stats are edited in files of their
// own, the partial tables "Description" and "Status", which the loader merges into these rows.
struct Unit : TableRow<Unit> {
  VELMOR_RECORD(Unit);

  UnitFunctionTypeFlag FunctionTypeFlag() const { return UnionOf(FunctionTypes); }

  int Id = 0;
  bool IsEnable = false;
  std::string Name;
  velmor::UnitRaceType UnitRaceType{};
  velmor::UnitObjectType UnitObjectType{};
  std::vector<UnitObjectTypeFlag> AttackableTypes;
  std::vector<UnitFunctionTypeFlag> FunctionTypes;
  std::vector<UnitCounterTypeFlag> CounterTypes;
  std::string Path;  // The resource name of its body.
  std::string DeathSound;
  std::string DeathVoice;
  int CombatPower = 0;  // The AI's estimate of its strength.
  int Exp = 0;
  bool IsIgnoreWayCollider = false;
  int GainedManaByDespawn = 0;
  float Height = 0;
  float Radius = 0;
  float Scale = 0;
  float Weight = 0;

  std::string Description;
  std::string ActiveSkillName;
  std::string ActiveSkillDescription;
  std::string ActiveSkillSimpleDescription;
  std::string PassiveSkillName;
  std::string PassiveSkillDescription;
  std::string SpawnSkillName;
  std::string SpawnSkillDescription;

  StatusValues Status;
  StatusValues StatusPerLevel;
};

}  // namespace velmor
