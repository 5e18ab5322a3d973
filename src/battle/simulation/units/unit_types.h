#pragma once

#include <vector>

// The small types that everything dealing with units needs, without the weight of the unit itself.
namespace velmor {

class UnitObject;

// Units live as long as their battle, so plain pointers are safe to keep.
using UnitList = std::vector<UnitObject*>;

// A unit that is `Dead` or `Despawned` is called gone.
enum class BasicStateType { Idle, Move, Action, Dead, Despawned };

// How a change of hit points is shown.
enum class HpTextUpdateType {
  None,
  Heal,
  DefaultHit,
  PhysicalSkillHit,
  MagicalSkillHit,
  FixedSkillHit,
  CriticalPhysicalSkillHit,
  CriticalMagicalSkillHit,
  CriticalFixedSkillHit,
};

// Stands for "no unit" and "no spell card" in commands and calls.
constexpr int kNoId = -1;

}  // namespace velmor
