// What a skill needs on the field besides its description: the bodies of the units that it summons and the effects
// that it shows. A battle preloads these, and the developers' load-time logs measure them.
#pragma once

#include <optional>
#include <vector>

#include "resources/resource_category.h"

namespace velmor {

struct SkillDescription;

// In the order in which the skill names them, nested behaviours and what its shots show included: a `Character` entry
// for each summoning, counted by the units that it summons, and an `Effect` entry of 1 for each effect, with the
// enemy's colours beside one in team colours. The summoned units' own skills are left to the caller. None without a
// description; one without actions is logged.
std::optional<std::vector<ResourceInfo>> GetDependencyResourceInfos(const SkillDescription* skillDescription);

// The unit that a `Character` entry names.
int GetDependencyUnitId(const ResourceInfo& info);

}  // namespace velmor
