/*
 * Settles whether an effect has a fitting unit to hang on and which side's path it is shown by.
 */
#include "battle/skills/skill_effects.h"

#include "battle/simulation/units/unit_object.h"

namespace velmor {

bool IsValidEffectDescription(const EffectDescription& effect, const UnitObject* actor, const UnitObject* target) {
  if (effect.ParentType == ParentType::None || effect.ParentObjectType == UnitObjectTypeFlag::None) return true;
  const UnitObject* parent = effect.ParentType == ParentType::Actor ? actor : target;
  // An absent parent rules nothing out; only one that is present and of another kind does.
  return !parent || IsBelongTo(parent->UnitObjectType, effect.ParentObjectType);
}

std::string GetEnemyEffectPath(const std::string& path) {
  const size_t suffix = path.rfind("_Ally");
  // Without "_Ally", `rfind` gives `npos` and `substr` keeps the whole path; "Hit_Ally" is cut to
  // "Hit" first.
  return (suffix == 0 ? path : path.substr(0, suffix)) + "_Enemy";
}

std::string GetTeamEffectPath(const std::string& path, bool useTeamColor, const UnitObject& actor) {
  return !useTeamColor || actor.IsAlly || path.empty() ? path : GetEnemyEffectPath(path);
}

}  // namespace velmor
