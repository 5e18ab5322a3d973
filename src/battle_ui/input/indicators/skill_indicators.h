// The indicators of one skill while it is aimed: the range in which it may be aimed, one shape for each area that it
// hits, and an arrow. An area takes the colour of the side it affects when somebody stands in it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/simulation/units/unit_types.h"
#include "battle_ui/input/indicators/indicator.h"
#include "battle_ui/input/skill_aiming.h"

namespace velmor {

// The name of the material in which a skill's area shows when somebody stands in it.
std::string GetIndicatorChangeColorName(const SkillDescription& skill);

class SkillIndicators {
 public:
  // The skill has to outlive this.
  SkillIndicators(const SkillDescription& skill, Vec3 teamForward);

  void ShowTargetingRangeIndicator(Vec3 centerPosition);
  void ShowChampionSpawnSkillIndicator(Vec3 position);
  void ShowSpellSkillIndicator(Vec3 position, const UnitObject* firstTarget);
  void ShowChampionActiveSkillIndicator(Vec3 actorPosition, const SkillAim& aim, std::span<const UnitList> groups);

  void HideTargetingRangeIndicator() { _targetingRange.Hide(); }
  void HideSkillIndicators();

  // For a spell that has been played: its areas stay on the field.
  std::vector<Indicator> TakeEffectRanges() { return std::exchange(_effectRanges, {}); }

 private:
  void ShowEffectRange(size_t index, Vec3 position, bool hasTarget);
  void ShowEffectArea(size_t index, Vec3 from, const SkillAim& to, bool hasTarget);
  void Paint(Indicator& indicator, bool hasTarget) const;

  const SkillDescription& _skill;
  const Vec3 _teamForward;
  Indicator _targetingRange;
  std::vector<Indicator> _effectRanges;
  Indicator _direction;
};

}  // namespace velmor
