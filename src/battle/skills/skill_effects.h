#pragma once

#include <string>

#include "battle/skills/descriptions/presentation_descriptions.h"
#include "battle/skills/skill_view.h"

// The rules that the effects of behaviours, buffs, crowd controls and attack objects have in common.
namespace velmor {

// False when the unit that it would hang on is not of a kind that it names.
bool IsValidEffectDescription(const EffectDescription& effect, const UnitObject* actor, const UnitObject* target);

// What the other side launches shows "Name_Enemy" for both "Name_Ally" and "Name".
std::string GetEnemyEffectPath(const std::string& path);
std::string GetTeamEffectPath(const std::string& path, bool useTeamColor, const UnitObject& actor);

}  // namespace velmor
