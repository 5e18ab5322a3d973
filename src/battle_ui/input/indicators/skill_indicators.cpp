/*
 * Shows where a skill may be aimed, what it would hit and in which direction. The constructor
 * creates the shapes from the skill's two aims, and the three skill-specific `Show` methods then
 * place them for a spawn, a spell or an active skill. They go through `ShowEffectRange`, which
 * places and paints one area, or through `ShowEffectArea`, which also turns it and draws the
 * arrow. Single-target skills are a case of their own: their mark sits on the unit and not on the
 * aimed point.
 */
#include "battle_ui/input/indicators/skill_indicators.h"

#include <fmt/format.h>

#include "battle/simulation/units/unit_object.h"
#include "battle/skills/descriptions/skill_description.h"
#include "core/math/geometry.h"

namespace velmor {
namespace {

constexpr float kFullCircle = 360;

// A skill without one of its two aims is shown as a default aim would be.
const TargetingSpecForTrigger& TriggerSpec(const SkillDescription& skill) {
  // Static because a reference to it is returned.
  static const TargetingSpecForTrigger kNone;
  return skill.TargetingSpecForTrigger ? *skill.TargetingSpecForTrigger : kNone;
}

const TargetingSpecForSkillEffect& EffectSpec(const SkillDescription& skill) {
  static const TargetingSpecForSkillEffect kNone;
  return skill.TargetingSpecForSkillEffect ? *skill.TargetingSpecForSkillEffect : kNone;
}

// The plain material, for an area with nobody in it. Single targeting wins over the shape; a
// sphere of 90 degrees gives "ui_skill_area90", one of 360 or more "ui_skill_range". Other shapes
// give an empty name, with which `SetMaterial` changes nothing.
std::string GetOriginalMaterial(const SkillDescription& skill) {
  const TargetingRange& range = EffectSpec(skill).LoadedRange();
  if (skill.IsSingleTargeting) return "ui_skill_single_target";
  if (range.RangeType == AttackObjectType::Box) return "ui_skill_square";
  if (range.RangeType != AttackObjectType::Sphere) return {};
  return range.SphereAngle >= kFullCircle ? "ui_skill_range" : fmt::format("ui_skill_area{}", range.SphereAngle);
}

std::string_view GetEffectIndicatorName(TargetSideTypeFlag side) {
  if (side == TargetSideTypeFlag::Enemy) return "_red";
  return side == TargetSideTypeFlag::Ally ? "_green" : "_yellow";
}

}  // namespace

// Adds the colour of the affected side to the range indicator's name, or to the arrow's when the
// range has none: "circle" against enemies gives "circle_red".
std::string GetIndicatorChangeColorName(const SkillDescription& skill) {
  const TargetingSpecForSkillEffect& spec = EffectSpec(skill);
  const std::string& name =
      spec.LoadedRange().RangeIndicator.empty() ? spec.DirectionIndicator : spec.LoadedRange().RangeIndicator;
  return name + std::string(GetEffectIndicatorName(spec.Side));
}

SkillIndicators::SkillIndicators(const SkillDescription& skill, Vec3 teamForward)
    : _skill(skill),
      _teamForward(teamForward),
      _targetingRange(TriggerSpec(skill).LoadedRange().RangeIndicator),
      _direction(EffectSpec(skill).DirectionIndicator) {
  if (TriggerSpec(skill).IsSkillRangeAreaLimit()) _targetingRange.Face(teamForward);

  const TargetingSpecForSkillEffect& spec = EffectSpec(skill);
  const Vec3 turn = spec.LoadedRange().BoxIndicatorRotation;
  // A single-target skill needs at least one mark, so a count of 0 becomes 1 for it, while a count
  // of 3 stays 3. Other skills with a count of 0 get no area.
  for (int i = 0; i < std::max(spec.RangeCount, skill.IsSingleTargeting ? 1 : 0); ++i) {
    Indicator& area = _effectRanges.emplace_back(spec.LoadedRange().RangeIndicator);
    // The second and third angles change places: (0, 90, 0) in the skill turns the shape by (0, 0,
    // 90). `Rotate` makes this the resting pose, which the later `Face` along the aim keeps.
    if (spec.LoadedRange().RangeType == AttackObjectType::Box) area.Rotate({turn.x, turn.z, turn.y});
  }
}

void SkillIndicators::ShowTargetingRangeIndicator(Vec3 centerPosition) {
  _targetingRange.ShowRange(centerPosition, TriggerSpec(_skill).LoadedRange().RangeIndicatorScale);
}

void SkillIndicators::ShowChampionSpawnSkillIndicator(Vec3 position) {
  ShowTargetingRangeIndicator(position);
  ShowEffectRange(0, position, false);
  _direction.ShowArrow(position, _teamForward, EffectSpec(_skill).DirectionIndicatorScale);
}

void SkillIndicators::ShowSpellSkillIndicator(Vec3 position, const UnitObject* firstTarget) {
  ShowTargetingRangeIndicator(position);
  if (!_skill.IsSingleTargeting) {
    // For an area spell the target only decides the colour; the shape stays at the aimed point.
    ShowEffectRange(0, position, firstTarget != nullptr);
  } else if (firstTarget) {
    // Returns before the arrow is hidden below, since here it runs from the aimed point to the
    // target.
    return ShowEffectArea(0, position, {firstTarget->Position, true}, true);
  } else {
    // Over nobody, every area of the spell waits at the point.
    for (size_t index = 0; index < _effectRanges.size(); ++index) ShowEffectRange(index, position, false);
  }
  _direction.Hide();
}

void SkillIndicators::ShowChampionActiveSkillIndicator(Vec3 actorPosition, const SkillAim& aim,
                                                       std::span<const UnitList> groups) {
  // Group `index` holds the units found in area `index`. An area skill shows them all, empty or
  // not; a single-target skill marks the first unit of the first group that has one, and returns.
  for (size_t index = 0; index < groups.size(); ++index) {
    const UnitList& group = groups[index];
    if (!_skill.IsSingleTargeting) {
      ShowEffectArea(index, actorPosition, aim, !group.empty());
    } else if (!group.empty()) {
      // Unlike a spell's, a skill's mark on its one target keeps its plain colour.
      return ShowEffectArea(index, aim.Position, {group.front()->Position, true}, false);
    }
  }
  // Reached by a single-target skill only when all groups were empty, so a mark from an earlier
  // call does not linger.
  if (_skill.IsSingleTargeting) HideSkillIndicators();
}

void SkillIndicators::HideSkillIndicators() {
  std::ranges::for_each(_effectRanges, &Indicator::Hide);
  _direction.Hide();
}

void SkillIndicators::ShowEffectRange(size_t index, Vec3 position, bool hasTarget) {
  // There may be fewer shapes than asked for: a skill can have none, and `TakeEffectRanges`
  // empties the list.
  if (index >= _effectRanges.size()) return;
  _effectRanges[index].ShowRange(position, EffectSpec(_skill).LoadedRange().RangeIndicatorScale);
  Paint(_effectRanges[index], hasTarget);
}

void SkillIndicators::ShowEffectArea(size_t index, Vec3 from, const SkillAim& to, bool hasTarget) {
  const TargetingSpecForSkillEffect& spec = EffectSpec(_skill);
  const Vec3 direction = EngineUtility::GetDirection(from, to.Position);
  // An area based on the actor stays at `from` and only turns towards the aim; any other lies at
  // the aimed point.
  const bool isAroundActor =
      !_skill.IsSingleTargeting && spec.LoadedRange().BasePositionType == BasePositionType::Actor;
  ShowEffectRange(index, isAroundActor ? from : to.Position, hasTarget);
  // Cones and boxes hit along the aim. A disc looks the same either way.
  if (!_skill.IsSingleTargeting && index < _effectRanges.size()) _effectRanges[index].Face(direction);
  // The areas share one arrow, which the first of them draws.
  if (index > 0) return;

  Vec3 arrowScale = spec.DirectionIndicatorScale;
  // Stretches the arrow to end at the aim: from (0, 0, 0) to (3, 0, 4) its length becomes 5.
  // Otherwise the skill's own length stands.
  if (to.ResetDirectionScale) arrowScale.z = EngineUtility::GetDistance(from, to.Position);
  _direction.ShowArrow(from, direction, arrowScale);
  Paint(_direction, hasTarget);
}

void SkillIndicators::Paint(Indicator& indicator, bool hasTarget) const {
  // The plain material is also the fallback when the palette lacks the coloured one. It has to be
  // set again when the target leaves, as a shape keeps its last paint.
  if (!hasTarget || !indicator.SetMaterial(GetIndicatorChangeColorName(_skill)))
    indicator.SetMaterial(GetOriginalMaterial(_skill));
}

}  // namespace velmor
