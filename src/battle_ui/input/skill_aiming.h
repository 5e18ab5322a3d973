// Where a dragged card or skill would land, and whom it would hit. These only read the battle.
#pragma once

#include <vector>

#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"

namespace velmor {

class TeamHandler;
struct SkillDescription;

struct SkillAim {
  Vec3 Position{0};
  // The map has moved the point, so an arrow to it has to be stretched.
  bool ResetDirectionScale = false;
};

// In spawn mode also out of the walls.
Vec3 GetNearestValidPosition(const SkillDescription& skill, const TeamHandler& team, Vec3 position, bool isSpawnMode);

// Where a spell aimed at `hit` is cast, and the units that a single-target spell would pick from there.
struct SpellAim {
  Vec3 Position{0};
  UnitList Targets;
};
SpellAim AimSpell(const SkillDescription& spell, const TeamHandler& team, Vec3 hit);

// `to`, moved onto the edge of the cone round `forward` in which the skill may be aimed when it lies outside.
Vec3 GetLimitedInputPositionToAngle(const SkillDescription& skill, Vec3 from, Vec3 to, Vec3 forward);

// With the finger on the champion's own button, the skill aims at the target that it would choose by itself.
SkillAim GetChampionActiveSkillInputPosition(const SkillDescription& skill, UnitObject& actor, Vec3 hitPosition,
                                             bool isFingerOnActor);

// One group for each of the skill's areas.
std::vector<UnitList> GetChampionActiveSkillTargets(const SkillDescription& skill, UnitObject& actor,
                                                    Vec3 inputPosition);

// The units that are marked as about to be hit.
class TargetHighlights {
 public:
  const UnitList& Targets() const { return _targets; }
  UnitObject* First() const { return _targets.empty() ? nullptr : _targets.front(); }

  void Apply(UnitList newTargets);
  void Clear() { Apply({}); }

 private:
  UnitList _targets;
};

}  // namespace velmor
