// What a skill needs on the field besides its description: the bodies of the units that it summons and the effects
// that it shows. A battle preloads these, and the developers' load-time logs measure them.
#pragma once

#include <optional>
#include <vector>

#include "resources/resource_category.h"

namespace velmor {

struct SkillDescription;

// Behaviour by behaviour of the skill's action, in order: a `Character` entry for each summoning, counted by the units
// that it summons, and an `Effect` entry of 1 for each effect, with the enemy's colours beside one in team colours.
// What a behaviour holds within it (a shot's own effects and what it does on a hit, a buff's actions) is left to load
// when it is first shown, and the summoned units' own skills to the caller. None without a description; one without
// actions is logged.
std::optional<std::vector<ResourceInfo>> GetDependencyResourceInfos(const SkillDescription* skillDescription);

// The unit that a `Character` entry names.
int GetDependencyUnitId(const ResourceInfo& info);

// The pooled objects that every battle shows, whoever fights it, with how many of each a battle keeps at once: the
// attack shapes, the floating texts, the shadows, a summoning's burst, the lane and honour-building marks, then each
// kind of unit's status bar, every one first for the ally and then for the enemy.
std::vector<ResourceInfo> GetExtraObjectResourceInfos(bool isReplay = false);

}  // namespace velmor
