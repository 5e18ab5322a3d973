#pragma once

#include <string_view>

#include "battle/skills/descriptions/skill_description.h"

// From the text of a skill file to descriptions that are ready to use: read, checked for whatever would fail in the
// middle of a battle, and with their derived members filled. Anything wrong throws `SerializationError`.
namespace velmor {

SkillDescription DeserializeSkillDescription(std::string_view text);
UnitSkillDescription DeserializeUnitSkillDescription(std::string_view text);

// Fills the derived members, unless the skill already has a `TargetDescForTargeting`.
void CacheSkillDescInfo(SkillDescription& skill, bool isActive);

}  // namespace velmor
